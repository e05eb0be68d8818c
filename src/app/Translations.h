#pragma once
// Qt's own Polish translations, so that standard dialogs and buttons speak Polish.

// Installs them into the running application; false when they are not installed.
bool installQtTranslations();
