#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, but only
# those that are missing, so a second run does nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsfml-dev libopenal-dev libfmt-dev nlohmann-json3-dev libboost-stacktrace-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev libxtst-dev xvfb xauth libgl1-mesa-dri
    clang-format
    fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
