// tenacor-masonry: the masonry program on the desktop. Its windows and routines come from the
// masonry library; the desktop gives them its view and services.
#include "masonry/masonry_program.h"
#include "platform/qt/desktop_program.h"

int main(int argc, char** argv) {
    return tenacor::qt::runDesktopProgram(argc, argv,
                                          {"tenacor-masonry", "Tenacor Software Design 3.0",
                                           "immagini/muratura/icona.png", tenacor::masonry::programEntry()});
}
