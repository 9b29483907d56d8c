#include "program_application.h"

#include <clocale>

namespace tenacor::qt {

std::unique_ptr<QApplication> makeProgramApplication(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

} // namespace tenacor::qt
