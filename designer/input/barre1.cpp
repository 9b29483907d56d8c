/*
 * Completes the bar input window by loading the layout sketches and centring them in their frame.
 * It adds no checks of its own, as this family has no plate boxes.
 */
#include "barre1.h"

#include "designer/input/kernel/input_texts.h"

namespace tenacor::designer::input {

Barre1::Barre1(forms::Program& program) : InputWindow(program, base::barFamily) {
    finishSetup({&Image1, &Image2, &Image3, &Image4, &Image5, &Image6});
    // The bar layout frame holds the sketch alone: centred.
    const std::array<forms::Control*, 6>& sketches = schizzi_disposizione();
    for (std::size_t i = 0; i < sketches.size(); ++i) {
        auto* image = static_cast<forms::Image*>(sketches[i]);
        image->setPicture(layoutPicture(static_cast<int>(i)));
        image->setStretch(true);
    }
    // Half the free width goes on each side: a frame 4000 wide and an image 2160 wide give a left
    // edge of 920. The top stays as it was.
    for (forms::Image* image : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image8, &Image9,
                                &Image10, &Image11, &Image12, &Image13})
        image->move((Frame7.width() - image->width()) / 2, image->top());
    for (forms::Image* unused : {&Image8, &Image9, &Image10, &Image11, &Image12, &Image13})
        unused->setVisible(false);
}

} // namespace tenacor::designer::input
