#!/usr/bin/env bash
# The library as a Debian package, libjwwgaibu-dev (headers, static library,
# CMake and pkg-config files under /usr), made from the Release build of the
# library that examples/build-tools.sh configures, and installed with apt
# (as root). Tools then find the library without a prefix.
set -euo pipefail

(cd build/lib && cpack -G DEB)
apt-get install -y ./build/lib/libjwwgaibu-dev_1.0.0_amd64.deb
cmake -S examples/layer_table -B build/layer_table -G Ninja \
  -DCMAKE_BUILD_TYPE=Release
cmake --build build/layer_table
build/layer_table/layer_table examples/sample/JWC_TEMP.TXT
