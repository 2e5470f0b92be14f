// Qt's own dialogs (save, print, page setup, their questions) speak the program's language.
#pragma once

namespace pf {

// Loads Qt's Simplified Chinese translations where they are installed; without them the
// dialogs stay in English and nothing else changes. Once per process.
void installTranslations();

}  // namespace pf
