#pragma once

namespace game {

// Registers the start, splash and tips pages, the withdrawal record and trial wallet pages and
// their cells for templates: "StartPage", "SplashPage", "TipsPage" (IsPopUp), "RecordPage"
// (IsPopUp, recordContentField: the row template), "TestPage" (IsPopUp, testItemTemplate: the
// entry template), "RecordContentField", "WalletContentField", "TestItem". Adds the pages' parts
// of the state dump, "startPage", "splashPage", "tipsPage", "recordPage" and "testPage" (null
// until opened). Registering again is harmless.
void RegisterStartAndCashPageTypes();

}  // namespace game
