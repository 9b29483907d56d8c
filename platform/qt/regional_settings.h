// The user's regional number format and language, from the desktop's locale.
#pragma once

#include "platform/services/services.h"

#include <QLocale>

namespace tenacor::qt {

services::RegionalFormat regionalFormat(const QLocale& locale);
// The Windows language identifier of the locale's language, as the programs test it: Italian
// or, for every other language, United States English.
int languageId(const QLocale& locale);

} // namespace tenacor::qt
