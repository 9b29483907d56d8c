// The services on the desktop: what the user is told, what the dialogs are set up with, and
// the regional settings that the locale gives.
#include "platform/qt/file_dialog_setup.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/regional_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace tenacor::qt {
namespace {

namespace svc = tenacor::services;

// Answers the next message box as soon as it is up, after letting the test look at it.
void whenMessageBoxShows(std::function<void(QMessageBox&)> look, QMessageBox::StandardButton press) {
    // The zero timer fires only once an event loop runs, and that is the loop of the modal box
    // itself. So this helper must be called before the call that opens the box: that call does not
    // return until the box is answered. The callback is moved into the timer's function because
    // this helper returns long before it runs.
    QTimer::singleShot(0, [look = std::move(look), press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null both when nothing modal is up and when the modal widget is of
        // another kind; the test is marked as failed and nothing is clicked.
        if (box == nullptr) {
            ADD_FAILURE() << "no message box was shown";
            return;
        }
        // Looking comes before clicking, since the click closes the box.
        look(*box);
        // The button pressed must be one that the box has, as button() returns null for any other.
        box->button(press)->click();
    });
}

const std::filesystem::path programFolder = "/opt/tenacor";

TEST(QtServices, AMissingDocumentIsNamedToTheUser) {
    QtServices services(programFolder, QLocale(QLocale::English, QLocale::UnitedStates));
    const std::filesystem::path missing = programFolder / "Norme" / "TR029.pdf";
    QString shown;
    // The text is copied out while the box is up, for the check that follows the call.
    whenMessageBoxShows([&](QMessageBox& box) { shown = box.text(); }, QMessageBox::Ok);
    EXPECT_EQ(services.openDocument(missing), svc::ShellResult::NotFound);
    EXPECT_TRUE(shown.contains("/opt/tenacor/Norme/TR029.pdf")) << shown.toStdString();
}

TEST(QtServices, MessageBoxesShowTheIconsAndButtonsAsked) {
    // One row gives what is asked of the service, what Qt must show for it, the button to press
    // and the answer that must come back. The button to press has to be among the row's own
    // buttons.
    struct Case {
        svc::MessageButtons buttons;
        svc::MessageIcon icon;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton press;
        svc::Answer answer;
    };
    const Case cases[] = {
        {svc::MessageButtons::Ok, svc::MessageIcon::Exclamation, QMessageBox::Warning, QMessageBox::Ok,
         QMessageBox::Ok, svc::Answer::Ok},
        {svc::MessageButtons::YesNo, svc::MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, svc::Answer::No},
        {svc::MessageButtons::YesNoCancel, svc::MessageIcon::Critical, QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, svc::Answer::Cancel},
        {svc::MessageButtons::RetryCancel, svc::MessageIcon::Information, QMessageBox::Information,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, svc::Answer::Retry},
        // The question before changed work is left: Save is Yes, Discard is No.
        {svc::MessageButtons::SaveDiscardCancel, svc::MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, svc::Answer::Yes},
        {svc::MessageButtons::SaveDiscardCancel, svc::MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Discard,
         svc::Answer::No},
        {svc::MessageButtons::SaveDiscardCancel, svc::MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel,
         svc::Answer::Cancel},
    };
    QtServices services(programFolder);
    for (const Case& c : cases) {
        // The three SaveDiscardCancel rows share one number in this trace; the expected answer in
        // the failure message tells them apart.
        SCOPED_TRACE(static_cast<int>(c.buttons));
        whenMessageBoxShows(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.icon(), c.qtIcon);
                // The whole set is compared, so an extra button fails as much as a missing one.
                EXPECT_EQ(box.standardButtons(), c.qtButtons);
                EXPECT_EQ(box.windowTitle(), "Attenzione");
                EXPECT_EQ(box.text(), "Valore massimo 100 mm");
            },
            c.press);
        EXPECT_EQ(services.messageBox({"Valore massimo 100 mm", "Attenzione", c.buttons, c.icon}), c.answer);
    }
}

// With Italian chosen, Qt's own texts are Italian: the buttons of the message boxes and the file
// dialogs; with English chosen again, English.
TEST(QtServices, QtsOwnTextsFollowTheLanguageChosen) {
    // One object serves both passes, so the second one proves the change from Italian back to
    // English and not just a first choice of English.
    QtServices services(programFolder);
    const struct {
        int language;
        const char* cancel;
        const char* save;
        const char* open;
    } cases[] = {
        {svc::languageItalian, "Annulla", "Salva", "Apri"},
        {svc::languageEnglishUs, "Cancel", "Save", "Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        services.useInterfaceLanguage(c.language);
        whenMessageBoxShows(
            [&](QMessageBox& box) {
                // Qt marks a button's shortcut letter with an ampersand, which is stripped so that
                // only the word is compared.
                EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), c.cancel);
                EXPECT_EQ(box.button(QMessageBox::Save)->text().remove('&'), c.save);
            },
            QMessageBox::Cancel);
        // The answer is ignored here: the checks are in the callback, and Cancel merely ends the
        // box.
        services.messageBox({"?", "", svc::MessageButtons::SaveDiscardCancel, svc::MessageIcon::Question});
        // The word is looked up in the translations installed for the application, under the file
        // dialog's context, so no file dialog has to open.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").remove('&'), c.open);
    }
}

TEST(QtServices, FileDialogsAreSetUpAsTheProgramsAsk) {
    using svc::FileDialogKind;
    svc::FileDialogRequest open;
    open.title = "Apri";
    // The same pattern stands twice on purpose: the setup must list it once.
    open.filter = "file TERNU|*.ternuBF;*.ternuBF";
    svc::FileDialogRequest save;
    save.title = "Salva";
    save.filter = "Testo (*.txt)|*.txt|Tutti|*.*";
    // The index counts from 1, so 2 picks "Tutti" and not the entry after it.
    save.filterIndex = 2;
    save.initialFolder = "/home/ing/progetti";
    // This folder differs from initialFolder, so the checks can tell which of the two wins.
    save.fileName = "/home/ing/altro/ponte.ternuBF";
    save.overwritePrompt = true;
    svc::FileDialogRequest saveQuietly = save;
    saveQuietly.overwritePrompt = false;
    // A bare name carries no folder, so here initialFolder decides.
    saveQuietly.fileName = "ponte";

    const FileDialogSetup openSetup = fileDialogSetup(FileDialogKind::Open, open, programFolder);
    EXPECT_EQ(openSetup.title, "Apri");
    EXPECT_EQ(openSetup.nameFilters, QStringList{"file TERNU (*.ternuBF)"});
    // With no index set in the request, the first filter is selected.
    EXPECT_EQ(openSetup.selectedFilter, "file TERNU (*.ternuBF)");
    EXPECT_EQ(openSetup.folder, "/opt/tenacor"); // no folder given: the program folder
    EXPECT_TRUE(openSetup.fileName.isEmpty());
    EXPECT_FALSE(openSetup.save);
    EXPECT_FALSE(openSetup.confirmOverwrite);

    const FileDialogSetup saveSetup = fileDialogSetup(FileDialogKind::Save, save, programFolder);
    // "Testo (*.txt)" already shows its pattern and stays as it is, while "Tutti" gets "(*.*)"
    // added.
    EXPECT_EQ(saveSetup.nameFilters, (QStringList{"Testo (*.txt)", "Tutti (*.*)"}));
    EXPECT_EQ(saveSetup.selectedFilter, "Tutti (*.*)");
    EXPECT_EQ(saveSetup.folder, "/home/ing/altro"); // a preset full path opens on its folder
    EXPECT_EQ(saveSetup.fileName, "ponte.ternuBF");
    EXPECT_TRUE(saveSetup.save);
    EXPECT_TRUE(saveSetup.confirmOverwrite);

    const FileDialogSetup quietSetup = fileDialogSetup(FileDialogKind::Save, saveQuietly, programFolder);
    EXPECT_EQ(quietSetup.folder, "/home/ing/progetti");
    EXPECT_EQ(quietSetup.fileName, "ponte");
    EXPECT_FALSE(quietSetup.confirmOverwrite);
}

TEST(QtServices, RegionalFormatAndLanguageComeFromTheLocale) {
    struct Case {
        QLocale locale;
        svc::RegionalFormat format;
        int language;
    };
    // Each pair is the decimal separator, then the thousands separator. Format and language are
    // derived separately: Swiss Italian keeps the Italian language with its own separators, while
    // French and German keep theirs but fall back to English.
    const Case cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), svc::RegionalFormat::italian(), svc::languageItalian},
        {QLocale(QLocale::Italian, QLocale::Switzerland), {'.', '\''}, svc::languageItalian},
        {QLocale(QLocale::French, QLocale::France), {',', ' '}, svc::languageEnglishUs},
        {QLocale(QLocale::English, QLocale::UnitedStates), svc::RegionalFormat::english(),
         svc::languageEnglishUs},
        {QLocale(QLocale::German, QLocale::Germany), {',', '.'}, svc::languageEnglishUs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const QtServices services(programFolder, c.locale);
        EXPECT_EQ(services.numberFormat(), c.format);
        EXPECT_EQ(services.systemLanguageId(), c.language);
    }
}

TEST(QtServices, OnlyAProgramThatExistsStarts) {
    QtServices services(programFolder);
    // The working folder exists, so it is the unknown program name that makes the start fail,
    // reported as an empty result.
    EXPECT_FALSE(services.startProgram("elaboratore-che-non-esiste", std::filesystem::temp_directory_path())
                     .has_value());
    EXPECT_FALSE(services.isRunning(12345)); // not one of ours
}

} // namespace
} // namespace tenacor::qt
