#include "about_panels.h"

#include "common/shell_open.h"
#include "settings.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::base {

using namespace tenacor::forms;

namespace {

constexpr Color darkBlue = rgb(0, 0, 128);
constexpr Color blue = rgb(0, 0, 255);
constexpr int margin = 120;    // twips between the panel's edge and its texts
constexpr int gap = 90;        // twips between two blocks of text
constexpr int columnGap = 120; // twips between a caption and its value

struct Texts {
    const char* terms;
    const char* advice;
    const char* liability;
    const char* versionCaption;
    const char* version;
    const char* contactCaption;
};

constexpr Texts italianTexts{
    "Il software, il manuale d'uso e gli esempi di calcolo possono essere usati e diffusi gratuitamente; "
    "non ne sono consentite la revisione e la commercializzazione.",
    "Si consiglia di verificare la data di validità delle certificazioni e che le schede tecniche siano "
    "le più aggiornate, pubblicate sul sito del produttore:",
    "Gli autori non danno alcuna garanzia agli utenti e non rispondono di alcun danno derivante dall'uso "
    "del prodotto.",
    "Versione software:",
    "3.0 (Marzo 2016)",
    "Per informazioni:"};

constexpr Texts englishTexts{
    "The software, its manual and the worked examples may be used and passed on free of charge; revising "
    "and marketing them is not allowed.",
    "Checking the validity certification date and the data-sheets updating with the latest version is "
    "recommended.",
    "The authors do not give to users any security and shall not liable for any damage arising from the "
    "use of the product.",
    "Software version:",
    "3.0 (March 2016)",
    "Info:"};

void look(Label& label, const std::string& text, Color color, bool underline = false) {
    label.setCaption(text);
    Font font = fontOf("Calibri", 9.75, false, underline);
    font.italic = color == blue && !underline;
    label.setFont(font);
    label.setForeColor(color);
    label.setBackColor(colors::white);
    label.setWordWrap(true);
}

int lineHeight(const Label& label) {
    return static_cast<int>(std::ceil(textMetrics().heightTwips(label.font())));
}

int textWidth(const Label& label) {
    return static_cast<int>(std::ceil(textMetrics().widthTwips(label.caption(), label.font())));
}

// A block of wrapped text across the panel's width, at `top`; returns the top of what follows.
int block(Label& label, int top, int width) {
    // A little narrower than the label, so the desktop never breaks a line that was counted as one.
    const auto lines = wrappedLines(label.caption(), label.font(), width - 30);
    const int height = static_cast<int>(lines.size()) * lineHeight(label) + 15;
    label.move(margin, top, width, height);
    return top + height;
}

// A caption with its value on the same line, or the value on the next line when both do not fit.
int pair(Label& caption, Label& value, int top, int width) {
    const int captionWidth = textWidth(caption) + 30;
    const int valueWidth = textWidth(value) + 30;
    const int height = lineHeight(caption) + 15;
    caption.move(margin, top, std::min(captionWidth, width), height);
    if (captionWidth + columnGap + valueWidth <= width) {
        value.move(margin + captionWidth + columnGap, top, width - captionWidth - columnGap, height);
        return top + height;
    }
    value.move(margin, top + height, width, height);
    return top + 2 * height;
}

} // namespace

AboutPanel addAboutLabels(Form& form, PictureBox& panel, const AboutPanelNames& names,
                          const std::string& prefix) {
    auto label = [&](const char* name) -> Label& { return form.add<Label>(prefix + name, &panel); };
    return {panel,
            label(names.terms),
            label(names.advice),
            label(names.link),
            label(names.liability),
            label(names.versionCaption),
            label(names.version),
            label(names.contactCaption),
            label(names.contact)};
}

void layoutAboutPanel(const AboutPanel& labels) {
    const int width = labels.panel.width() - 2 * margin;
    int top = margin;
    top = block(labels.terms, top, width) + gap;
    top = block(labels.advice, top, width);
    top = block(labels.link, top, width) + gap;
    labels.link.move(margin, labels.link.top(), std::min(textWidth(labels.link) + 30, width),
                     labels.link.height());
    top = block(labels.liability, top, width) + gap;
    top = pair(labels.versionCaption, labels.version, top, width) + gap / 2;
    top = pair(labels.contactCaption, labels.contact, top, width);
    labels.panel.move(labels.panel.left(), labels.panel.top(), labels.panel.width(), top + margin);
}

void fillAboutPanel(Program& program, const AboutPanel& labels, bool italian) {
    const Texts& t = italian ? italianTexts : englishTexts;
    const Settings& s = settings();
    look(labels.terms, t.terms, darkBlue);
    look(labels.advice, t.advice, darkBlue);
    look(labels.link, italian ? s.italianSiteCaption : s.englishSiteCaption, blue, true);
    labels.link.setMousePointer(MousePointer::Hand);
    look(labels.liability, t.liability, darkBlue);
    look(labels.versionCaption, t.versionCaption, darkBlue);
    look(labels.version, t.version, blue);
    look(labels.contactCaption, t.contactCaption, darkBlue);
    look(labels.contact, s.technicalOfficeEmail, blue);

    layoutAboutPanel(labels);
    labels.panel.setBackColor(colors::white);
    labels.panel.setVisible(false);

    const char* address = italian ? s.italianSiteAddress : s.internationalSiteAddress;
    labels.link.Click += [&program, address] { common::openWebAddress(program, address); };
}

} // namespace tenacor::designer::base
