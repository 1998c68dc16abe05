#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Idempotent: when everything is already there it prints nothing and does nothing.
# This is the only place in the project where packages are named.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # window, GL, audio
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  # images, fonts, meshes
  libstb-dev libtinygltf-dev fonts-dejavu-core
  # physics and maths
  libbullet-dev libglm-dev
  # io: json, archives, compression, crypto, http
  nlohmann-json3-dev libzip-dev zlib1g-dev libbz2-dev libssl-dev libcurl4-openssl-dev openssl
  # wire format (protoc is used by the tests only)
  libprotobuf-dev protobuf-compiler
  # small header libraries
  libtweeny-dev libcli11-dev libspdlog-dev libfmt-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the voice lines are spoken at build time
  espeak-ng
  # a real X display for the window path when none is present
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
    exit 1
  fi
fi

echo "setup: installing ${#missing[@]} package(s): ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
