#pragma once

#include <unistd.h>

namespace hedtest
{

// One open file descriptor, closed once: when the object goes or at reset().
class Descriptor
{
public:
    explicit Descriptor(int value) : value(value) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return value; }
    void reset()
    {
        if (value >= 0)
            close(value);
        value = -1;
    }

private:
    int value;
};

} // namespace hedtest
