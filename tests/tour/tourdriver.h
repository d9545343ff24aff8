#pragma once

#include "tour/tourworld.h"

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QRegularExpression>

class Application;
class QQuickWindow;
struct TourServers;

// Works the program's window as a user would, one test function a step:
// clicks, keys and the wheel on what the window shows, assertions on what
// it shows, a picture of the whole screen at the end of each step.
class TourDriver : public QObject
{
    Q_OBJECT

public:
    TourDriver(Application* application, TourServers* servers, const TourWorld::Counts& counts,
               const QString& pictureFolder, QObject* parent = nullptr);

    // The last Quit was clicked: the program should end now.
    bool quitClicked() const { return m_quitClicked; }
    qint64 quitTime() const { return m_quitTime; }
    // The program's own message handler, put back over the test framework's.
    void setProgramLog(QtMessageHandler handler) { m_programLog = handler; }

private slots:
    void initTestCase();
    void cleanup();

    void step01_start();
    void step02_import();
    void step03_search();
    void step04_plan();
    void step05_generator();
    void step06_weather();
    void step07_export();
    void step08_print();
    void step09_quit();

private:
    QQuickWindow* window() const;
    QObject* service(const char* name) const;

    // Shown items: by text (buttons first), placeholder or object name.
    QQuickItem* button(const QString& text) const;
    QQuickItem* buttonMatching(const QRegularExpression& label, QQuickItem* below = nullptr) const;
    QStringList shownButtons() const;
    // The route table's row (its mouse area), counted from the top.
    QQuickItem* routeRow(int row) const;
    // Opens the toolbar's menu and clicks through its entries by text.
    bool menuPath(const QStringList& entries);
    // Types into the shown file dialog's name field and accepts it.
    bool saveFileAs(const QString& path);
    QString exportFolder() const;
    // Waits for an entry (of a menu) and clicks it.
    bool choose(const QString& entry);
    QQuickItem* field(const QString& placeholder) const;
    QQuickItem* named(const QString& objectName, QQuickItem* below = nullptr) const;
    static QQuickItem* anyNamed(const QString& objectName, QQuickItem* below);
    QList<QQuickItem*> shownItems(QQuickItem* below = nullptr) const;

    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QQuickItem* item);
    void wheel(QQuickItem* item, int notches);
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Waits for the map to settle and the tiles to arrive, then grabs the screen.
    bool waitQuiet();
    QImage screen() const;
    void picture(const QString& name);
    // A pixel of the colour within radius pixels of a window point.
    static bool colourNear(const QImage& image, QPoint at, int radius, const QColor& colour);
    QPoint onScreen(QQuickItem* item, QPointF point) const;

    // Searches the points panel and returns the row showing the code.
    QQuickItem* searchRow(const QString& code);

    Application* m_application;
    TourServers* m_servers;
    TourWorld::Counts m_counts;
    QString m_pictures;
    bool m_quitClicked = false;
    bool m_splashSeen = false;
    qint64 m_quitTime = 0;
    QtMessageHandler m_programLog = nullptr;
};
