# The core library: every subsystem folder is picked up by glob, so a new
# class only needs its header and source in the right folder.
set(NAVQUILL_SUBSYSTEMS app utility template items database airplane flightplan presentation location)
set(CORE_SOURCES)
foreach(dir IN LISTS NAVQUILL_SUBSYSTEMS)
    file(GLOB dir_sources CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND CORE_SOURCES ${dir_sources})
endforeach()
list(REMOVE_ITEM CORE_SOURCES "${CMAKE_SOURCE_DIR}/app/main.cpp")

add_library(navquill_core STATIC ${CORE_SOURCES})
target_include_directories(navquill_core PUBLIC "${CMAKE_SOURCE_DIR}")
target_compile_definitions(navquill_core PUBLIC
    NAVQUILL_VERSION="${PROJECT_VERSION}"
    NAVQUILL_ORGANIZATION_DOMAIN="${NAVQUILL_ORGANIZATION_DOMAIN}"
    NAVQUILL_WEBSITE="${NAVQUILL_WEBSITE}")
# Only the defaults table sees the usage-statistics credentials.
set_property(SOURCE "${CMAKE_SOURCE_DIR}/utility/settingsdefaults.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
    NAVQUILL_ANALYTICS_MEASUREMENT_ID="${NAVQUILL_ANALYTICS_MEASUREMENT_ID}"
    NAVQUILL_ANALYTICS_API_SECRET="${NAVQUILL_ANALYTICS_API_SECRET}")
# The store's file is inflated and deflated in pieces.
find_package(ZLIB REQUIRED)
target_link_libraries(navquill_core PUBLIC ZLIB::ZLIB
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Positioning
    Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Svg Qt6::PrintSupport Qt6::Charts)

# QML documents under ":/qml/...", resources under ":/icon/...", ":/tpl/..." and so on.
file(GLOB_RECURSE QML_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
    "${CMAKE_SOURCE_DIR}/qml/*.qml" "${CMAKE_SOURCE_DIR}/qml/*.js" "${CMAKE_SOURCE_DIR}/qml/qmldir")
qt_add_resources(navquill_core "navquill_qml" PREFIX "/" BASE "${CMAKE_SOURCE_DIR}" FILES ${QML_FILES})

file(GLOB_RECURSE RESOURCE_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
    "${CMAKE_SOURCE_DIR}/resources/icon/*" "${CMAKE_SOURCE_DIR}/resources/img/*"
    "${CMAKE_SOURCE_DIR}/resources/tpl/*" "${CMAKE_SOURCE_DIR}/resources/html/*"
    "${CMAKE_SOURCE_DIR}/resources/fa/*" "${CMAKE_SOURCE_DIR}/resources/osm/*")
if(RESOURCE_FILES)
    qt_add_resources(navquill_core "navquill_resources" PREFIX "/" BASE "${CMAKE_SOURCE_DIR}/resources" FILES ${RESOURCE_FILES})
endif()

# The icon font comes from its npm package (not kept in git); without it the
# program still builds and reports the missing font at start-up.
set(FA_SOLID "${NAVQUILL_FONT_DIR}/webfonts/fa-solid-900.ttf")
if(EXISTS "${FA_SOLID}")
    set_source_files_properties("${FA_SOLID}" PROPERTIES QT_RESOURCE_ALIAS "fa/ttf/fa-solid-900.ttf")
    qt_add_resources(navquill_core "navquill_font" PREFIX "/" FILES "${FA_SOLID}")
    message(STATUS "Icon font: ${FA_SOLID}")
    # The interface's icons are the package's SVG files under ":/fa/solid/" and ":/fa/regular/".
    set(FA_SVGS)
    foreach(style IN ITEMS solid regular)
        file(GLOB svgs "${NAVQUILL_FONT_DIR}/svgs/${style}/*.svg")
        foreach(svg IN LISTS svgs)
            get_filename_component(svg_name "${svg}" NAME)
            set_source_files_properties("${svg}" PROPERTIES QT_RESOURCE_ALIAS "fa/${style}/${svg_name}")
        endforeach()
        list(APPEND FA_SVGS ${svgs})
    endforeach()
    # Of the brand icons, the splash's three only.
    foreach(brand IN ITEMS youtube facebook instagram)
        set(svg "${NAVQUILL_FONT_DIR}/svgs/brands/${brand}.svg")
        if(EXISTS "${svg}")
            set_source_files_properties("${svg}" PROPERTIES QT_RESOURCE_ALIAS "fa/brands/${brand}.svg")
            list(APPEND FA_SVGS "${svg}")
        endif()
    endforeach()
    qt_add_resources(navquill_core "navquill_icons" PREFIX "/" FILES ${FA_SVGS})
else()
    message(STATUS "Icon font not installed: the program starts without it")
endif()

# Translations: the program's catalogues "navquill_<language>.qm" from
# resources/i18n/*.ts, compiled into ":/i18n/" (targets navquill_core_lupdate
# and navquill_core_lrelease).
file(GLOB TS_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/i18n/*.ts")
if(TS_FILES)
    # The interface's texts are in the QML documents, which reach the library
    # as resources: lupdate is given them beside the native sources.
    set(TRANSLATED_SOURCES ${CORE_SOURCES})
    foreach(file IN LISTS QML_FILES)
        list(APPEND TRANSLATED_SOURCES "${CMAKE_SOURCE_DIR}/${file}")
    endforeach()
    # A text gone from the sources leaves the catalogues too.
    qt_add_translations(navquill_core TS_FILES ${TS_FILES} SOURCES ${TRANSLATED_SOURCES} RESOURCE_PREFIX "/i18n"
        LUPDATE_OPTIONS -no-obsolete)
endif()

# Qt's own catalogues of the supported languages, from the Qt installation
# (Debian: qt6-translations-l10n). A missing one is left out; the program
# then runs without it.
set(NAVQUILL_QT_TRANSLATIONS_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" CACHE PATH "Folder of Qt's translation catalogues")
set(QT_QM_FILES)
foreach(kind IN ITEMS qtbase qtdeclarative qtlocation)
    foreach(language IN ITEMS fr de es)
        set(qm "${NAVQUILL_QT_TRANSLATIONS_DIR}/${kind}_${language}.qm")
        if(EXISTS "${qm}")
            set_source_files_properties("${qm}" PROPERTIES QT_RESOURCE_ALIAS "i18n/${kind}_${language}.qm")
            list(APPEND QT_QM_FILES "${qm}")
        else()
            message(STATUS "Qt catalogue not installed: ${qm}")
        endif()
    endforeach()
endforeach()
if(QT_QM_FILES)
    qt_add_resources(navquill_core "navquill_qt_translations" PREFIX "/" FILES ${QT_QM_FILES})
endif()

qt_add_executable(navquill "${CMAKE_SOURCE_DIR}/app/main.cpp")
target_link_libraries(navquill PRIVATE navquill_core)
