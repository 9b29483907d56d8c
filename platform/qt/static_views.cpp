#include "static_views.h"

#include "caption_widget.h"
#include "font_mapping.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>

namespace tenacor::qt {

namespace {

Qt::Alignment horizontal(forms::Alignment alignment) {
    switch (alignment) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    case forms::Alignment::Left: return Qt::AlignLeft;
    }
    return Qt::AlignLeft;
}

// A picture named by the program: a path of its own or one under the program folder.
QString pictureFile(const std::string& name, const std::filesystem::path& programFolder) {
    if (name.empty()) return {};
    std::filesystem::path path(name);
    if (path.is_relative()) path = programFolder / path;
    const QString file = QString::fromStdString(path.string());
    return QFileInfo::exists(file) ? file : QString();
}

} // namespace

LabelView::LabelView(forms::Label& label, QWidget* parent, const ViewContext& context)
    : ControlView(label, new CaptionWidget(parent), context), label_(label),
      text_(static_cast<CaptionWidget*>(widget())) {
    text_->setAutoFillBackground(!label_.transparent());
    if (label_.border()) {
        text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        text_->setLineWidth(1);
    }
}

void LabelView::applyProperty(forms::Property what) {
    if (what == forms::Property::Text || what == forms::Property::Font)
        text_->setCaption(shownCaption(label_.caption(), label_.font()));
    if (what == forms::Property::Alignment) text_->setHorizontalAlignment(horizontal(label_.alignment()));
}

FrameView::FrameView(forms::Frame& frame, QWidget* parent, const ViewContext& context)
    : ControlView(frame, new QGroupBox(parent), context), box_(static_cast<QGroupBox*>(widget())) {
    box_->setAutoFillBackground(true);
}

void FrameView::applyProperty(forms::Property what) {
    if (what == forms::Property::Text) box_->setTitle(QString::fromStdString(control().caption()));
}

ImageView::ImageView(forms::Image& image, QWidget* parent, const ViewContext& context)
    : ControlView(image, new QLabel(parent), context), image_(image),
      picture_(static_cast<QLabel*>(widget())) {
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setScaledContents(image_.stretch());
}

void ImageView::applyProperty(forms::Property what) {
    if (what != forms::Property::Picture) return;
    const QString file = pictureFile(image_.picture(), context().programFolder);
    picture_->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
}

DocumentView::DocumentView(forms::Document& document, QWidget* parent, const ViewContext& context)
    : ControlView(document, new QTextBrowser(parent), context), document_(document),
      browser_(static_cast<QTextBrowser*>(widget())) {
    browser_->setFocusPolicy(Qt::ClickFocus);
    browser_->setOpenLinks(false);
    // Pictures of a document are named from the program folder.
    browser_->setSearchPaths({QString::fromStdString(context.programFolder.string())});
}

void DocumentView::applyProperty(forms::Property what) {
    if (what == forms::Property::Other)
        browser_->setFrameShape(document_.border() ? QFrame::StyledPanel : QFrame::NoFrame);
    if (what != forms::Property::Picture) return;
    if (const auto margin = document_.margin())
        browser_->document()->setDocumentMargin(context().scale.pixels(*margin));
    if (!document_.richText().empty()) {
        browser_->setHtml(QString::fromStdString(document_.richText()));
        return;
    }
    const QString file = pictureFile(document_.source(), context().programFolder);
    if (!file.isEmpty() && !QImageReader::imageFormat(file).isEmpty()) {
        // A picture fills the container from its corner, as an embedded picture does.
        browser_->document()->setDocumentMargin(0);
        browser_->setHtml(QStringLiteral("<img src=\"%1\">").arg(file.toHtmlEscaped()));
        return;
    }
    browser_->setPlainText(QString::fromStdString(document_.source()));
}

} // namespace tenacor::qt
