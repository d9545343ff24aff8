#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class AirplaneListModel;
class Constants;
class Database;
class Document;
class Exporter;
class Flightplan;
class Generator;
class InfoManager;
class ItemSelectionModel;
class NetLoader;
class PrintManager;
class ProcedureManager;
class QObject;
class QQmlContext;
class Templating;
class ThemeManager;
class Tracks;
class TranslationManager;
class Unit;
class XpConnect;
class XpLoader;

// The process-wide objects of the fixed points of start-up, their
// connections and the QML interface. The program and the QML tests run this
// one wiring, each on its own application object and engine; the caller
// keeps the settings store alive around it. Objects are destroyed in the
// reverse order of their creation.
class Wiring
{
public:
    Wiring();
    ~Wiring();

    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    void createBeforeLog();      // first fixed point
    void createCommonServices(); // second fixed point
    static void startAnalytics(); // third fixed point
    void createSubsystems();     // fourth fixed point
    void setUpQml(QQmlContext* context); // fifth fixed point

    // The types whose enumerations and instance properties the QML reads;
    // instances cannot be created from the QML. Registered once per process.
    static void registerQmlTypes();

    // Every owned object, in the order of creation.
    QList<QObject*> objects() const;

    TranslationManager* translationManager() const { return m_translationManager; }
    Database* database() const { return m_database; }
    AirplaneListModel* airplanes() const { return m_airplanes; }
    Flightplan* flightplan() const { return m_flightplan; }
    Generator* generator() const { return m_generator; }
    ItemSelectionModel* itemSelection() const { return m_ism; }
    InfoManager* infoManager() const { return m_infoManager; }
    ProcedureManager* procedureManager() const { return m_procedureManager; }
    PrintManager* printManager() const { return m_printManager; }
    ThemeManager* themeManager() const { return m_themeManager; }

private:
    template<typename T, typename... Args>
    T* own(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        m_owned.push_back(std::move(object));
        return raw;
    }

    std::vector<std::unique_ptr<QObject>> m_owned;

    TranslationManager* m_translationManager = nullptr;
    Constants* m_constants = nullptr;
    Unit* m_unit = nullptr;
    Database* m_database = nullptr;
    XpLoader* m_xploader = nullptr;
    NetLoader* m_netloader = nullptr;
    Tracks* m_tracks = nullptr;
    AirplaneListModel* m_airplanes = nullptr;
    Flightplan* m_flightplan = nullptr;
    Document* m_document = nullptr;
    Exporter* m_exporter = nullptr;
    Templating* m_templating = nullptr;
    Generator* m_generator = nullptr;
    ItemSelectionModel* m_ism = nullptr;
    InfoManager* m_infoManager = nullptr;
    ProcedureManager* m_procedureManager = nullptr;
    PrintManager* m_printManager = nullptr;
    ThemeManager* m_themeManager = nullptr;
    XpConnect* m_xpconnect = nullptr;
};
