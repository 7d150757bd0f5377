# Shared by the stages that build the window for Windows and run it under
# Wine (tools/test-windows-ui, tools/package-windows, ui/screenshot.sh).
# Expects tools/lib.sh to be sourced and the working folder to be the
# repository's root.

# Debian packages these stages need on a fresh machine.
WINDOWS_UI_PACKAGES=(
  cmake ninja-build ccache g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev-tools wine wine64 fonts-wine xvfb xauth fonts-dejavu-core fonts-noto-cjk xz-utils
)

# Debian packages no Qt for Windows: it comes beside the repository clone
# (FENIKO_WINDOWS_QT_DIR to point elsewhere), and is unpacked into build/.
windows_qt_archive() {
  local dir=${FENIKO_WINDOWS_QT_DIR:-../shared/windows}
  local archive=$dir/qt-6.4.2-mingw-w64-x86_64.tar.xz
  if [ ! -f "$archive" ]; then
    echo "missing $archive (the Qt for MinGW-w64; set FENIKO_WINDOWS_QT_DIR)" >&2
    return 1
  fi
  printf '%s\n' "$archive"
}

WINDOWS_QT=$PWD/build/windows-qt/qt-6.4.2-mingw-w64-x86_64
WINDOWS_UI_BUILD=build/windows-ui

unpack_windows_qt() {
  [ -f "$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0
  local archive
  archive=$(windows_qt_archive)
  mkdir -p build/windows-qt
  tar -xJf "$archive" -C build/windows-qt
}

# Builds the named targets of the window's Windows build, warnings as errors.
build_windows_ui() {
  unpack_windows_qt
  if [ ! -f "$WINDOWS_UI_BUILD/build.ninja" ]; then
    cmake -G Ninja -S . -B "$WINDOWS_UI_BUILD" \
      -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$WINDOWS_QT" \
      -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
      -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DFENIKO_BUILD_GTESTS=OFF -DFENIKO_BUILD_BENCH=OFF >/dev/null
  fi
  cmake --build "$WINDOWS_UI_BUILD" --target "$@"
}

# A Wine prefix of our own under build/ (its name the first argument; the
# second "clean" leaves it as it is) and the environment for running the
# window's programs in it. Wine passes no QT_* variable on to a Windows
# program; WINE-prefixed ones it passes with the prefix taken off.
use_wine_prefix() {
  export WINEPREFIX=$PWD/build/$1
  export WINEDEBUG=-all
  # No question about installing Mono or Gecko into a new prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # Nothing of Wine may outlive the stage, or CI would wait for it.
  trap stop_wine EXIT
  [ "${2:-}" = clean ] && return 0
  [ -f "$WINEPREFIX/.feniko-ready" ] && return 0
  # A virtual display has no window manager: Wine draws the windows' frames
  # itself and moves the focus itself, as Windows does.
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  local key='HKCU\Software\Wine\X11 Driver'
  wine reg add "$key" /v Managed /d N /f >/dev/null 2>&1
  wine reg add "$key" /v UseTakeFocus /d N /f >/dev/null 2>&1
  # The fonts a Windows system has (MS Sans Serif, Tahoma, Marlett for the
  # title-bar buttons, …) in the system's font folder, from Wine's own set.
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  stop_wine
  touch "$WINEPREFIX/.feniko-ready"
}

# Ends the prefix's Wine server and waits for it. Wine's desktop keeps the
# X display (or the lack of one) that its first program found, so a program
# meant for another display starts after this.
stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
}

# Windows path of a folder here (Wine shows / as the drive Z:).
wine_path() {
  local path
  path=$(cd "$1" && pwd)
  printf 'Z:%s\n' "${path//\//\\}"
}

# On Windows the offscreen platform reads its fonts from one folder: links to
# Debian's DejaVu and Noto CJK fonts.
make_wine_font_folder() {
  local dir=build/wine-fonts
  mkdir -p "$dir"
  ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
    /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \
    /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc "$dir/"
  wine_path "$dir"
}
