#pragma once

#include "framework/AnimationStates.hpp"
#include "framework/Clip.hpp"

#include <filesystem>

namespace yiv
{

// Reads the clip and animation-state files of sprite sheets; every failure is
// thrown.
class LoaderInterface
{
public:
    virtual Clip readClip(const std::filesystem::path& path) = 0;
    virtual AnimationStates readAnimationStates(const std::filesystem::path& path) = 0;
    virtual ~LoaderInterface() = default;

protected:
    LoaderInterface() = default;
    LoaderInterface(const LoaderInterface&) = default;
    LoaderInterface& operator=(const LoaderInterface&) = default;
};

} // namespace yiv
