// A window of its own that prints and previews sample logs or a document through the print commands,
// as the main window will: for trying the printing without the main window.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "documents/documentio.h"
#include "documents/printing/demo/samplelogs.h"
#include "documents/printing/printcommands.h"
#include "documents/printing/printtext.h"
#include "settings/settings.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Brisken"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvane printing"));
    // Starts with 60 generated calculations. mid(1) drops the program path from the arguments
    // before looking for a document name.
    SampleLogs sample = MakeSampleLogs(60);
    const QString document = CommandLineFileName(QApplication::arguments().mid(1));
    if (!document.isEmpty()) {
        // When the file reads, each log's rows replace the sample's. When it fails, the generated
        // rows stay.
        if (std::optional<CalcDocument> opened = ReadDocumentFile(&window, document)) {
            for (std::size_t mode = 0; mode < sample.rows.size(); ++mode)
                sample.rows[mode] = opened->logs[mode].rows();
        }
    }

    // Stored rates replace the sample's defaults only when UserRateValue or FramesRateValue yields
    // a value.
    const Settings stored = ReadSettings(*OpenSettingsStore());
    if (const auto rate = UserRateValue(stored.userFrames))
        sample.userFps = *rate;
    if (const auto rate = FramesRateValue(stored.frames))
        sample.framesFps = *rate;

    // The lambda holds sample by reference, so every print or preview reads the current rows,
    // including rows rebuilt by "Make sample rows". sample and commands live on main's stack until
    // exec returns.
    PrintCommands commands([&sample] { return sample.logs(); }, &window);
    commands.setSettings(stored.print, stored.printFont);
    // The main window stores what the commands hand back; so does this one.
    QObject::connect(&commands, &PrintCommands::printSettingsChanged, &window,
                     [](const PrintSettings &options) { WritePrint(*OpenSettingsStore(), options); });
    QObject::connect(&commands, &PrintCommands::printFontChosen, &window,
                     [](const FontSetting &font) { WritePrintFont(*OpenSettingsStore(), font); });

    auto *activeTab = new QComboBox(&window);
    activeTab->setAccessibleName(QStringLiteral("Active tab"));
    activeTab->addItems(PrintFormatItems());
    // Index 2 is preselected as the active tab that preview is given.
    activeTab->setCurrentIndex(2);
    auto *rows = new QSpinBox(&window);
    rows->setAccessibleName(QStringLiteral("Sample rows"));
    rows->setRange(0, 1'000'000);
    // calcCount is the row count of the first log, which MakeSampleLogs keeps equal across all
    // logs.
    rows->setValue(static_cast<int>(sample.logs().calcCount));
    auto *count = new QLabel(&window);
    const auto showCount = [&sample, count] {
        count->setText(QStringLiteral("%1 calculations").arg(sample.logs().calcCount));
    };
    showCount();
    auto *makeRows = new QPushButton(QStringLiteral("Make sample rows"), &window);
    auto *print = new QPushButton(QStringLiteral("&Print..."), &window);
    auto *preview = new QPushButton(QStringLiteral("Print Pre&view"), &window);
    auto *setup = new QPushButton(QStringLiteral("P&rinter Setup..."), &window);

    // rows and showCount are captured by value; showCount itself holds sample by reference, so the
    // label reflects the new sample. The spin box allows 0, which gives empty logs.
    QObject::connect(makeRows, &QPushButton::clicked, &window, [&sample, rows, showCount] {
        sample = MakeSampleLogs(rows->value());
        showCount();
    });
    QObject::connect(print, &QPushButton::clicked, &window, [&commands] { commands.showPrintDialog(); });
    QObject::connect(preview, &QPushButton::clicked, &window,
                     [&commands, activeTab] { commands.preview(activeTab->currentIndex()); });
    QObject::connect(setup, &QPushButton::clicked, &window, [&commands] { commands.printerSetup(); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Active tab"), activeTab);
    form->addRow(QStringLiteral("Sample rows"), rows);
    form->addRow(QString(), makeRows);
    form->addRow(QString(), count);
    auto *layout = new QVBoxLayout(&window);
    layout->addLayout(form);
    layout->addWidget(print);
    layout->addWidget(preview);
    layout->addWidget(setup);
    window.show();
    return app.exec();
}
