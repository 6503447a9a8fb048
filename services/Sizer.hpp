#pragma once

struct VideoSettings;

// The one source of size for the GUI: menu rows and text sizes follow the
// height of a standard window caption on the running system, scaled by the
// live setting `uiScale`. Nothing is cached, so a changed scale applies to the
// next layout built.
class Sizer
{
public:
    // `video` is the live video settings; not owned, and must outlive the sizer.
    explicit Sizer(const VideoSettings* video) : video(video) {}

    // A menu row in pixels: the caption height times the scale.
    unsigned getRowHeight() const;

    // The character size in pixels. The scale enters twice (once through the
    // row height), so text grows with its square.
    unsigned getTextSize() const;

private:
    const VideoSettings* video;
};

// The caption height with its frame: twice the edge, the frame and the caption.
unsigned sizerBaseHeight();

// The two rules on a given base height, for any system's metrics.
unsigned rowHeightFor(unsigned baseHeight, float uiScale);
unsigned textSizeFor(unsigned baseHeight, float uiScale);
