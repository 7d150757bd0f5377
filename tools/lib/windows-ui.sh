# Shared by the scripts that build the window for Windows and run it under
# Wine (tools/stages/windows-ui, tools/package/windows, tools/lib/check-windows-zip,
# tools/build/screenshot-windows). Expects tools/lib.sh to be sourced and the
# working folder to be the repository's root.

# Debian packages these stages need on a fresh machine.
WINDOWS_UI_PACKAGES=(
  cmake ninja-build ccache g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev-tools wine wine64 fonts-wine xvfb xauth fonts-dejavu-core fonts-noto-cjk xz-utils jq
)

# Debian packages no Qt for Windows. Its archive is looked for, in this
# order, in FENIKO_WINDOWS_QT_DIR, where ./dev windows-qt puts the one it
# builds, and beside the repository clone (../shared/windows, as in CI), and
# is unpacked into build/.
WINDOWS_QT_BUILT_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/feniko/windows
WINDOWS_QT=$PWD/build/windows-qt/$WINDOWS_QT_NAME
WINDOWS_UI_BUILD=build/windows-ui

windows_qt_archive() {
  local dir
  for dir in ${FENIKO_WINDOWS_QT_DIR:+"$FENIKO_WINDOWS_QT_DIR"} "$WINDOWS_QT_BUILT_DIR" ../shared/windows; do
    if [ -f "$dir/$WINDOWS_QT_NAME.tar.xz" ]; then
      printf '%s\n' "$dir/$WINDOWS_QT_NAME.tar.xz"
      return 0
    fi
  done
  return 1
}

# Ends the stage as not run when no Qt for Windows is unpacked or found.
require_windows_qt() {
  [ -f "$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0
  windows_qt_archive >/dev/null && return 0
  stage_not_run "no $WINDOWS_QT_NAME.tar.xz (the Qt for MinGW-w64) in FENIKO_WINDOWS_QT_DIR, $WINDOWS_QT_BUILT_DIR or ../shared/windows" \
    "./dev windows-qt (builds it from Debian's sources, CPU-heavy), or FENIKO_WINDOWS_QT_DIR=<folder of $WINDOWS_QT_NAME.tar.xz>"
}

unpack_windows_qt() {
  [ -f "$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0
  local archive
  if ! archive=$(windows_qt_archive); then
    echo "missing $WINDOWS_QT_NAME.tar.xz (the Qt for MinGW-w64): ./dev windows-qt builds it, FENIKO_WINDOWS_QT_DIR names its folder" >&2
    return 1
  fi
  say "unpacking $archive"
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
# second "clean" leaves it as it is) with Wine's settings (tools/lib.sh), for
# running the window's programs in it. Wine passes no QT_* variable on to a
# Windows program; WINE-prefixed ones it passes with the prefix taken off.
use_wine_prefix() {
  wine_settings "$1"
  # Nothing of Wine may outlive the stage, or CI would wait for it.
  on_exit stop_wine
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
