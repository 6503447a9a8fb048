#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test under a virtual display.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

# Every source is formatted with .clang-format; this lists the places that are
# not, and stops.
find . \( -path './build*' -o -path './.*' \) -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

# -O1 with line tables only: sanitizer reports keep file and line, and the
# build stays quick on a two-core machine.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHED_SANITIZE=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DHED_WARNINGS_AS_ERRORS=ON \
    -DHED_BUILD_TESTS=ON -DHED_BUILD_BENCHMARKS=ON > /dev/null
cmake --build build-test --parallel "$(nproc)"

export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa unloads its software driver at exit, which leaves the driver's own leaks
# with no module name to suppress them by; keeping it loaded lets the
# suppressions above match it.
dri="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
if [ -f "$dri" ]; then
    export LD_PRELOAD="$dri"
    export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
fi

# -noreset: by default the X server resets whenever its last client leaves, and
# a test that connects during that reset is refused and aborts. With tests
# starting and ending in parallel that moment comes often.
cd build-test
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300
