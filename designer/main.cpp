// tenacor-designer: the main designer on the desktop. Its windows and routines come from the
// designer library; the desktop gives them its view and services.
#include "designer/designer_program.h"
#include "platform/qt/desktop_program.h"

int main(int argc, char** argv) {
    return tenacor::qt::runDesktopProgram(argc, argv,
                                          {"tenacor-designer", "Tenacor Software Design 3.0",
                                           "immagini/icona.png", tenacor::designer::programEntry()});
}
