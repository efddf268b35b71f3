#include "ui/application.h"

#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace ui {

namespace {

// Where the system has no fonts of its own (in the browser), the program carries the faces the
// windows ask for: Liberation Serif and Liberation Sans, whose metrics are those of Times New
// Roman and MS Sans Serif, so that every text breaks its lines as on the desktop.
void useTheCarriedFonts() {
    const QDir carried(QStringLiteral(":/fonts"));
    bool added = false;
    for (const QString& file : carried.entryList(QDir::Files)) {
        added = QFontDatabase::addApplicationFont(carried.filePath(file)) >= 0 || added;
    }
    if (added) {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        // The toolkit carries no face of its own there: what names none is drawn in this one.
        QFont standard = QApplication::font();
        standard.setFamily(QStringLiteral("Liberation Sans"));
        QApplication::setFont(standard);
    }
}

} // namespace

void useFusionStyleAndCarriedFonts() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    useTheCarriedFonts();
}

Application::Application(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("keb"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.keb.KEB"));
    // The program decides itself when it ends: its store windows are hidden, not closed.
    QApplication::setQuitOnLastWindowClosed(false);
    speakBulgarian();
    useFusionStyleAndCarriedFonts();
}

Application::~Application() = default;

int Application::run() {
    return QApplication::exec();
}

} // namespace ui
