// The main window that the three window programs share: a multiple-document frame whose document
// area holds the program's windows, with the menus by language, the File commands, the reference
// documents, the about panel, the maker's web page, and the closing that asks about changed work
// and may hand control back to the main designer. Each program supplies its part as data (the
// menus with their captions, the documents, the frame) and through the few functions below that
// it overrides (its about windows, what loading shows and closing leaves behind).
#pragma once

#include "common/common_dialog.h"
#include "common/reference_documents.h"
#include "platform/forms/forms.h"

#include <memory>
#include <span>
#include <vector>

namespace tenacor::common {

// One item of a program's menus, in menu order; its parent comes before it.
struct MenuEntry {
    const char* entry;
    const char* parent;  // null on the menu bar
    const char* italian; // also the caption built into the window, unless `designed` is given
    const char* english;
    const char* designed = nullptr; // the built-in caption, kept for a language code other than the two
};

// The maker's web page of the web item, by language.
struct MakerSite {
    const char* italianCaption;
    const char* englishCaption;
    const char* italianAddress;
    const char* internationalAddress;
};

// The program's File commands, on the main window's open and save dialog. The question before
// changed work is left answers true when it may be left (discarded or saved).
struct FileCommands {
    void (*newProject)(forms::Program&, CommonDialog&);
    void (*openProject)(forms::Program&, CommonDialog&);
    void (*saveProject)(forms::Program&, CommonDialog&);
    bool (*mayLeaveProject)(forms::Program&, CommonDialog&);
};

// The menu bar is the same in every program: File (New, Open, Save, Exit), the codes ("Norma"),
// the certificates, the technical and the safety data sheets, the design guide, Info and the
// maker's site ("Ternu"). A program gives the items under the four menus of documents, and the
// built-in captions of the codes and the guide where its window had its own.
struct MainWindowDesign {
    std::span<const MenuEntry> codes;
    std::span<const MenuEntry> certificates;
    std::span<const MenuEntry> dataSheets;
    std::span<const MenuEntry> safetySheets;
    const char* codesBuiltIn = nullptr; // null: the Italian caption
    const char* guideBuiltIn = nullptr;
    FileCommands commands;
    std::span<const ReferenceDocument> documents;
    MakerSite site;
    const char* icon;
    // The defaults are those of the programs that the designer starts (rebar, masonry).
    int width = 21000; // twips, before the screen cuts it
    int height = 13800;
    bool fileShortcuts = false; // Ctrl+N, Ctrl+O, Ctrl+S on New, Open and Save
    // False where the language is already fixed when the window loads (the designer's intro
    // pages do it); true where the window reads the language file itself.
    bool establishesLanguage = true;
    // Closing: whether the Exit command (an unload by code) asks about changed work as closing by
    // the user does; whether the main designer is started on the way out (a designer that cannot
    // be started is told).
    bool asksOnCodeClose = true;
    bool handsOverToDesigner = true;
};

class MainWindow : public forms::Form {
    const MainWindowDesign& design_;
    std::vector<MenuEntry> menus_; // the whole menu bar, in menu order
    int menusMade_;                // made before the items below take theirs

public:
    static constexpr const char* Name = "MDIForm1";
    using Menu = forms::MenuItem;

    // The open and save dialogs of the File commands; what one command leaves in it stays.
    CommonDialog& dialogo_file();

    // A menu item of the design, by name.
    Menu& item(const char* entry) { return control<Menu>(entry); }

    Menu& File = item("File");
    Menu& Nuovo = item("Nuovo");
    Menu& Apri = item("Apri");
    Menu& Salva = item("Salva");
    Menu& Esci = item("Esci");
    Menu& Norma = item("Norma");
    Menu& Certificazioni = item("Certificazioni");
    Menu& Tecniche = item("Tecniche");
    Menu& Sicurezza = item("Sicurezza");
    Menu& Guida = item("Guida");
    Menu& Info = item("Info");
    Menu& Ternu = item("Ternu");

protected:
    MainWindow(forms::Program& program, const MainWindowDesign& design);

    // The question before changed work is left: true when it may be left.
    bool mayLeaveProject();
    // Exit: by default the closing of the window by code.
    virtual void exitCommand();
    // The windows whose about panel Info shows or hides ("PicInfo" Italian, "Picture2" English).
    virtual std::vector<forms::Form*> aboutWindows() = 0;
    // After the frame and the captions of the language are set at load.
    virtual void afterLoad() {}
    // The program's windows go, once closing is sure.
    virtual void closeWorkingWindows() = 0;

private:
    int makeMenus();
    void carica_finestra_principale();
    void setCaptions(int code);
    void commuta_info();
    void apri_sito_lingua();
    void chiudi_programma(bool& cancel, forms::UnloadMode mode);

    std::unique_ptr<CommonDialog> fileDialog_;
    bool closing_ = false;
};

// The main designer takes over from the rebar or masonry program; where it cannot be started, the
// user is told, and the program ends all the same.
void handOverToDesigner(forms::Program& program);

} // namespace tenacor::common
