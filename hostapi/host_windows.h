// The host's windows as plug-ins find them: the frame window (class
// "Finale") holds an MDI client (class "MDIClient") whose children are the
// document windows; each document window holds a page strip and a scroll
// strip whose controls tell the view.  Portable.  docs/host-abi.md.
#pragma once

namespace hostapi {

constexpr const char* kFrameClass = "Finale";
constexpr const char* kMdiClientClass = "MDIClient";

// Child window numbers of a document window.
constexpr int kPageStrip = 203;
constexpr int kPageMarker = 1016;  // in the page strip: visible exactly in page view
constexpr int kPageBox = 1005;     // in the page strip: the page number shown
constexpr int kScrollStrip = 201;
constexpr int kScrollBar = 1006;  // in the scroll strip: at the first measure shown in scroll view

}  // namespace hostapi
