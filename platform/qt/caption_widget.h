// A label's face: its caption broken at blanks to the label's width, lines as high as the font
// (ascent and descent, without the extra line gap that Qt adds), so that a paragraph fills the
// same lines as in the windows' design. A single "&" marks a mnemonic and is not shown.
#pragma once

#include <QFrame>

namespace tenacor::qt {

class CaptionWidget : public QFrame {
public:
    using QFrame::QFrame;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setHorizontalAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString shown_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace tenacor::qt
