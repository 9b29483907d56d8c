#include "unsaved_changes.h"

#include "common/language.h"
#include "platform/services/services.h"

namespace tenacor::common {

bool mayLeaveChangedWork(forms::Program& program, const std::function<bool()>& save) {
    const int code = lingua(program);
    switch (program.services().messageBox(
        {byLanguage(code, "Il progetto è stato modificato. Salvare le modifiche?",
                    "The project has been changed. Save the changes?"),
         byLanguage(code, "Attenzione", "Caution"), services::MessageButtons::SaveDiscardCancel,
         services::MessageIcon::Question})) {
    case services::Answer::Yes: return save();
    case services::Answer::No: return true;
    default: return false;
    }
}

} // namespace tenacor::common
