#include "services/Sizer.hpp"

#include "platform/SystemMetrics.hpp"
#include "services/AppSettings_StorageModel.hpp"

#include <limits>

namespace
{

// Truncates toward zero; a scale read from a hand-edited settings file may be
// negative or huge, which a plain cast would turn into undefined behaviour.
unsigned truncateToPixels(float value)
{
    constexpr float limit = 4294967296.f; // 2^32
    if (!(value > 0.f))
        return 0;
    if (value >= limit)
        return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(value);
}

} // namespace

unsigned sizerBaseHeight()
{
    const platform::WindowFrameMetrics metrics = platform::systemWindowFrameMetrics();
    return static_cast<unsigned>(2 * metrics.edge + metrics.frame + metrics.caption);
}

unsigned rowHeightFor(unsigned baseHeight, float uiScale)
{
    return truncateToPixels(static_cast<float>(baseHeight) * uiScale);
}

unsigned textSizeFor(unsigned baseHeight, float uiScale)
{
    const unsigned row = rowHeightFor(baseHeight, uiScale);
    return truncateToPixels(static_cast<float>(row) / 2.55f * uiScale);
}

unsigned Sizer::getRowHeight() const
{
    return rowHeightFor(sizerBaseHeight(), video->uiScale);
}

unsigned Sizer::getTextSize() const
{
    return textSizeFor(sizerBaseHeight(), video->uiScale);
}
