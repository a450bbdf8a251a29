#pragma once

// Filling the number list and the page selector from a listing page of the number sites. Each
// routine fetches its page synchronously on the calling thread.

#include <cstdint>

namespace smsdock {

// The fetch button: lists the page chosen in the selector for the platform whose radio button is
// checked.
void FetchSelectedPage();
void FetchDomesticPage();
void FetchForeignPage();

// The domestic and foreign radio buttons: list page 1 of the platform and rebuild the page
// selector.
void SwitchToDomestic();
void SwitchToForeign();

// The start-up worker's listing of page 1 of the domestic platform: fills the list and adds the
// pages to the selector, but clears no selector, writes no status and shows no window.
void LoadFirstDomesticPage();

// How many listings have emptied the number list so far.
std::uint64_t NumberListingsSoFar();
// LoadFirstDomesticPage for the start-up check, which reads NumberListingsSoFar when it begins:
// a listing the user has started since then wins, and this one writes nothing to the list or
// the selector and stores no page count.
void LoadFirstDomesticPage(std::uint64_t listingsBefore);

}  // namespace smsdock
