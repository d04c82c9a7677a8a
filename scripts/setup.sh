#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Run as root or with sudo available; says what it does and what failed.
set -u

PACKAGES=(
  build-essential cmake pkg-config ccache git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libunibreak-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk fonts-comfortaa
  xvfb xauth xdotool sox libsox-fmt-all python3
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "setup: these packages are missing and I am neither root nor able to use sudo:" >&2
  echo "       ${missing[*]}" >&2
  echo "       install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a second make, an unattended upgrade) instead of failing.
APT_WAIT=(-o DPkg::Lock::Timeout=300)
if ! $SUDO apt-get "${APT_WAIT[@]}" update -qq; then
  echo "setup: 'apt-get update' failed; check the network or the apt sources" >&2
  exit 1
fi
if ! $SUDO apt-get "${APT_WAIT[@]}" install -y -qq "${missing[@]}"; then
  echo "setup: 'apt-get install' failed for: ${missing[*]}" >&2
  exit 1
fi
echo "setup: done"
