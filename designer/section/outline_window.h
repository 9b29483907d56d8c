// The outline of the section that the solver analyses (`vertici`): a polygon typed vertex by
// vertex, or a rectangle generated from its two sides, and a second outline for a slab. The
// designer always uses the rectangle of the base plate and keeps the window hidden.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::section {

class vertici : public forms::Form {
public:
    static constexpr const char* Name = "vertici";
    explicit vertici(forms::Program& program);

    // Vertices at most: the solver holds 100 rows with the closing one.
    static constexpr int maxVertices = 99;

    forms::Frame& shapeFrame = add<forms::Frame>("Frame1", nullptr, 60, 0, 2700, 6000);
    // `forma_sezione`: any polygon, or a rectangle from two sides.
    forms::OptionButton& anyShape =
        add<forms::OptionButton>("forma_sezione(0)", &shapeFrame, 120, 240, 1200, 255);
    forms::OptionButton& rectangular =
        add<forms::OptionButton>("forma_sezione(1)", &shapeFrame, 1320, 240, 1300, 255);
    // The count label, which reads "B" beside the side box of the rectangle.
    forms::Label& countLabel = add<forms::Label>("Label1", &shapeFrame, 120, 660, 900, 255);
    forms::TextBox& n_vertici = add<forms::TextBox>("n_vertici", &shapeFrame, 1080, 630, 600, 285);
    forms::TextBox& base_sezione = add<forms::TextBox>("base_sezione", &shapeFrame, 1080, 630, 600, 285);
    forms::Image& icon = add<forms::Image>("Image1", &shapeFrame, 1740, 630, 255, 255);
    forms::Label& labelH = add<forms::Label>("Label2", &shapeFrame, 120, 1020, 900, 255);
    forms::TextBox& altezza_sezione =
        add<forms::TextBox>("altezza_sezione", &shapeFrame, 1080, 990, 600, 285);
    forms::Grid& poligono_sezione = add<forms::Grid>("poligono_sezione", &shapeFrame, 120, 1440, 2100, 3600);
    forms::CheckBox& soletta = add<forms::CheckBox>("soletta", &shapeFrame, 120, 5160, 1200, 255);
    forms::Label& unita_misura = add<forms::Label>("unita_misura", &shapeFrame, 120, 5520, 2400, 255);

    forms::Frame& slabFrame = add<forms::Frame>("frame_soletta", nullptr, 2820, 0, 2700, 6000);
    forms::OptionButton& slabCoordinates =
        add<forms::OptionButton>("forma_soletta", &slabFrame, 120, 240, 2400, 255);
    forms::Label& slabLabel = add<forms::Label>("Label3", &slabFrame, 120, 660, 900, 255);
    forms::TextBox& n_vertici_soletta =
        add<forms::TextBox>("n_vertici_soletta", &slabFrame, 1080, 630, 600, 285);
    forms::Grid& poligono_soletta = add<forms::Grid>("poligono_soletta", &slabFrame, 120, 1440, 2100, 3600);

    forms::CommandButton& confirm = add<forms::CommandButton>("Command1", nullptr, 600, 6120, 1500, 375);

    // Applies the selected shape to the window.
    void Variazione_opzioni_vertici();
    // With the rectangle selected, fills the table with its corners; otherwise nothing.
    void vertici_circolare();

private:
    void showSlab(bool show);
};

} // namespace tenacor::designer::section
