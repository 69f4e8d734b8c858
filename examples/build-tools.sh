#!/usr/bin/env bash
# The commands of the tool writer's guide (docs/guide.md), in its order:
# the library installed for Linux, an example tool built against it with
# CMake and with pkg-config and run beside a temp file, then the same for
# Windows, run under Wine; then the same for a tool on the picture library.
# Run it from the top folder of the t318 sources; it installs into
# ~/jwwgaibu and ~/jwwgaibu-win64 and works in ~/tool and ~/tool-windows.
set -euo pipefail

# The library for Linux: only the libraries (the data interface and the
# picture library, which the component JwwGaibu installs), in Release.
cmake -S . -B build/lib -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DT318_BUILD_GUI=OFF -DT318_BUILD_TESTS=OFF -DT318_BUILD_BENCH=OFF
cmake --build build/lib --target JwwGaibu JwwPicture JwwGaibuC
cmake --install build/lib --component JwwGaibu --prefix "$HOME/jwwgaibu"

# A tool built with CMake against the installed library.
cmake -S examples/grid -B build/grid -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$HOME/jwwgaibu"
cmake --build build/grid

# The same tool without CMake: pkg-config gives the flags.
export PKG_CONFIG_PATH="$HOME/jwwgaibu/lib/pkgconfig"
c++ -std=c++20 -O2 examples/grid/main.cpp \
  $(pkg-config --cflags --libs JwwGaibu) -o build/grid/grid-pc

# Run as the host runs it: the temp file beside the program.
mkdir -p ~/tool
cp build/grid/grid examples/sample/JWC_TEMP.TXT ~/tool/
~/tool/grid 4 3 10
head -n 8 ~/tool/JWC_TEMP_OUT.TXT

# The library for Windows, cross-compiled with MinGW-w64.
cmake -S . -B build/lib-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DT318_BUILD_GUI=OFF -DT318_BUILD_TESTS=OFF -DT318_BUILD_BENCH=OFF
cmake --build build/lib-windows --target JwwGaibu JwwPicture JwwGaibuC
cmake --install build/lib-windows --component JwwGaibu \
  --prefix "$HOME/jwwgaibu-win64"

# A tool for Windows: the same toolchain file, the Windows library's prefix.
cmake -S examples/grid -B build/grid-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$HOME/jwwgaibu-win64"
cmake --build build/grid-windows

# Under Wine, in a Japanese locale: Wine's ANSI code page is then 932, the
# one the host writes its temp files in.
mkdir -p ~/tool-windows
cp build/grid-windows/grid.exe examples/sample/JWC_TEMP.TXT ~/tool-windows/
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
wine ~/tool-windows/grid.exe 4 3 10

# A tool on the picture library too (JwwGaibu::JwwPicture, or JwwPicture.pc,
# which brings JwwGaibu): the sample's layers as SVG, for Linux and Windows.
cmake -S examples/jww2svg -B build/jww2svg -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$HOME/jwwgaibu"
cmake --build build/jww2svg
build/jww2svg/jww2svg examples/sample/JWC_TEMP.TXT ~/tool/sample.svg
c++ -std=c++20 -O2 examples/jww2svg/main.cpp examples/jww2svg/OutputFile.cpp \
  $(pkg-config --cflags --libs JwwPicture) -o build/jww2svg/jww2svg-pc
build/jww2svg/jww2svg-pc examples/sample/JWC_TEMP.TXT ~/tool/sample-pc.svg
cmake -S examples/jww2svg -B build/jww2svg-windows -G Ninja \
  -DCMAKE_BUILD_TYPE=Release --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$HOME/jwwgaibu-win64"
cmake --build build/jww2svg-windows
wine build/jww2svg-windows/jww2svg.exe examples/sample/JWC_TEMP.TXT \
  ~/tool-windows/sample.svg
# pkg-config with the Windows library's .pc files; wide arguments, as its
# CMakeLists.txt asks for on Windows.
x86_64-w64-mingw32-g++ -std=c++20 -O2 -static -municode -DUNICODE -D_UNICODE \
  examples/jww2svg/main.cpp examples/jww2svg/OutputFile.cpp \
  $(PKG_CONFIG_PATH="$HOME/jwwgaibu-win64/lib/pkgconfig" \
    pkg-config --cflags --libs JwwPicture) \
  -o build/jww2svg-windows/jww2svg-pc.exe
wine build/jww2svg-windows/jww2svg-pc.exe examples/sample/JWC_TEMP.TXT \
  ~/tool-windows/sample-pc.svg

# A tool in Python: the package's wheel (the C interface inside), built
# offline, installed into a fresh virtual environment, run beside the temp
# file as the host runs a tool.
cmake --build build/lib --target python-wheel
python3 -m venv ~/jww-venv
~/jww-venv/bin/pip install --no-index build/lib/python/dist/jwwgaibu-*.whl
mkdir -p ~/tool-python
cp examples/python/move_layer.py examples/sample/JWC_TEMP.TXT ~/tool-python/
~/jww-venv/bin/python ~/tool-python/move_layer.py 04 1F 5

# A tool in C on the C interface, with pkg-config's flags.
cc -std=c99 -O2 examples/c/move_layer.c \
  $(pkg-config --cflags --libs JwwGaibuC) -o build/move_layer_c
LD_LIBRARY_PATH="$HOME/jwwgaibu/lib" build/move_layer_c \
  examples/sample/JWC_TEMP.TXT ~/tool-python/JWC_TEMP_C.TXT 04 1F 5
