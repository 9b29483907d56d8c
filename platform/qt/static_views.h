// Controls that show and do not edit: labels, frames, images and embedded documents. Labels
// and images are clicked as links and choices on the start pages, so their click counts.
#pragma once

#include "control_view.h"
#include "platform/forms/simple_controls.h"

class QGroupBox;
class QLabel;
class QTextBrowser;

namespace tenacor::qt {

class CaptionWidget;

class LabelView : public ControlView {
public:
    LabelView(forms::Label& label, QWidget* parent, const ViewContext& context);
    bool graphical() const override { return true; }

protected:
    void applyProperty(forms::Property what) override;
    bool clicksOnRelease() const override { return true; }

private:
    forms::Label& label_;
    CaptionWidget* text_;
};

class FrameView : public ControlView {
public:
    FrameView(forms::Frame& frame, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;
    bool clicksOnRelease() const override { return true; }

private:
    QGroupBox* box_;
};

class ImageView : public ControlView {
public:
    ImageView(forms::Image& image, QWidget* parent, const ViewContext& context);
    bool graphical() const override { return true; }

protected:
    void applyProperty(forms::Property what) override;
    void applyColors() override {} // an image is transparent where it has no picture
    bool clicksOnRelease() const override { return true; }

private:
    forms::Image& image_;
    QLabel* picture_;
};

class DocumentView : public ControlView {
public:
    DocumentView(forms::Document& document, QWidget* parent, const ViewContext& context);

protected:
    void applyProperty(forms::Property what) override;

private:
    forms::Document& document_;
    QTextBrowser* browser_;
};

} // namespace tenacor::qt
