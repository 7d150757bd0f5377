# Shared by ./dev, fuzz/run and the stage scripts in tools/.

FENIKO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The Qt of the Windows builds: the version of Debian's qt6-base-dev-tools,
# whose moc, rcc and uic they run as host tools.
WINDOWS_QT_VERSION=6.4.2
WINDOWS_QT_NAME=qt-$WINDOWS_QT_VERSION-mingw-w64-x86_64

say() { printf '==> %s\n' "$*"; }

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing: ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Commands run when the script exits, each registered by on_exit, in order;
# a failing one does not keep the next from running.
FENIKO_EXIT_COMMANDS=()
on_exit() {
  FENIKO_EXIT_COMMANDS+=("$*")
  trap run_exit_commands EXIT
}
run_exit_commands() {
  local command
  for command in "${FENIKO_EXIT_COMMANDS[@]}"; do eval "$command" || true; done
}

# The arm64 cross-build's tools: Debian's aarch64 g++, qemu-user to run what
# it builds, and GoogleTest for arm64 from Debian's multiarch packages.
arm64_toolchain() {
  install_missing cmake ninja-build g++-aarch64-linux-gnu qemu-user
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    say "adding the arm64 architecture"
    as_root dpkg --add-architecture arm64
  fi
  install_missing libgtest-dev:arm64
}

# The Windows cross-build's tools (the windows presets build GoogleTest from
# Debian's sources).
windows_toolchain() {
  install_missing cmake ninja-build g++-mingw-w64-x86-64-posix googletest
}

# Configures a CMake preset's build the first time, then builds it (further
# arguments go to cmake --build, e.g. --target NAME).
build_preset() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" "$@"
}

# Runs the tests of a CTest preset. CTest passes a run with skipped tests;
# here every test must have run.
ctest_every_test() {
  local preset=$1 log="build/$1/ctest.log"
  ctest --preset "$preset" | tee "$log"
  if grep -q '^The following tests did not run:' "$log"; then
    echo "tests did not run in $preset (listed above)" >&2
    return 1
  fi
}

# What building with Debian's Emscripten needs: its packages, Node and npm,
# and NODE_PATH, from which it loads Debian's acorn.
emscripten_tools() {
  install_missing cmake ninja-build emscripten binaryen nodejs "$@"
  command -v npm >/dev/null || install_missing npm
  export NODE_PATH=/usr/share/nodejs
}

# npm_tools DIR: the npm packages that DIR's tests and benchmarks use (never
# what users load), pinned by DIR/package-lock.json and installed into
# DIR/node_modules. Never a browser of a test tool's own: the tests start
# /usr/bin/chromium.
npm_tools() {
  command -v npm >/dev/null || install_missing npm
  (cd "$1" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

# Runs a command in a process group of its own and waits for it. Should this
# script end first (a failure, Ctrl+C), the group gets SIGTERM: a Node runner
# then closes the browsers it started.
run_own_group() {
  setsid "$@" &
  FENIKO_OWN_GROUP=$!
  on_exit 'if [ -n "${FENIKO_OWN_GROUP:-}" ]; then kill -TERM -- "-$FENIKO_OWN_GROUP" 2>/dev/null; fi'
  local status=0
  wait "$FENIKO_OWN_GROUP" || status=$?
  FENIKO_OWN_GROUP=
  return "$status"
}

# Builds a preset and runs every one of its tests (a locale test, say, skips
# when it cannot compile its locale; that fails here).
test_preset() {
  say "build and test: $1"
  build_preset "$1"
  ctest_every_test "$1"
}

# The folder of MinGW-w64 GCC's runtime libraries (libstdc++-6.dll, …).
mingw_runtime_dir() {
  dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
}

# Wine's settings for our programs: a prefix of our own under build/ (its
# name the argument; by default the one of the command-line stage), quiet,
# without the .NET and HTML engines that our programs never need (and that
# would ask to be downloaded into a new prefix), and without the debugger and
# the menu builder, so that a program that crashes ends at once instead of
# waiting in the debugger.
wine_settings() {
  export WINEPREFIX=$FENIKO_ROOT/build/${1:-wine}
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
}

# Ends the prefix's Wine server and waits for it. Wine's desktop keeps the
# X display (or the lack of one) that its first program found, so a program
# meant for another display starts after this.
stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
}

# What Wine's loader writes when it could not start a program at all (none of
# the program's own code ran): the messages of Wine 8's ntdll.
WINE_START_FAILURE='^(wine: (failed to start|failed to open|failed to load start\.exe|failed to create main module|could not load kernel32\.dll|could not find BaseThreadInitThunk|failed to map the shared user data)|wine client error:|could not exec (wineserver|the wine loader))'

# Qt Test's totals line of a run that skipped a test function (QSKIP), which
# exits with 0 all the same (ui/CMakeLists.txt gives CTest the same pattern).
QTEST_SKIPPED='Totals: [0-9]+ passed, [0-9]+ failed, [1-9][0-9]* skipped'

# ---- Stages of ./dev test ----
#
# A stage is a command that ./dev test runs (run_stages). It passes with exit
# status 0 and fails with any other, except STAGE_NOT_RUN: the stage could not
# run here because something it needs cannot be installed from Debian. It says
# so with stage_not_run, which gives the reason and the one command that makes
# it runnable; the summary shows both. With FENIKO_REQUIRE_EVERY_STAGE=1 (as
# in CI) a stage that did not run fails the run. stage_note adds a remark to
# the stage's line in the summary (e.g. how many retries it needed).
STAGE_NOT_RUN=77

stage_note() {
  echo "note: $*" >&2
  if [ -n "${FENIKO_STAGE_NOTES:-}" ]; then printf '%s\n' "$*" >>"$FENIKO_STAGE_NOTES"; fi
}

# stage_not_run REASON COMMAND: ends the stage as not run.
stage_not_run() {
  echo "not run: $1" >&2
  echo "to run it: $2" >&2
  if [ -n "${FENIKO_STAGE_NOTES:-}" ]; then printf '%s; to run it: %s\n' "$1" "$2" >>"$FENIKO_STAGE_NOTES"; fi
  exit "$STAGE_NOT_RUN"
}

# run_stages TABLE [NAME...]: runs the stages of TABLE (one a line: the name,
# the stages it needs, comma-separated, or -, then the command with its
# arguments), or only the named ones, each even when an earlier one failed
# unless it needs that one (a stage needed but not named is taken to have
# passed before); then prints the summary. Fails if any stage
# failed (or, under FENIKO_REQUIRE_EVERY_STAGE=1, did not run).
run_stages() {
  local table=$1
  shift
  local only=" $* " name needs command status started notes failed=0 dependency blocked
  local -a names=() results=() times=() remarks=()
  local -A result_of=()
  local run_started=$SECONDS
  while read -r -u 3 name needs command; do
    [ -z "$name" ] || [[ $name == \#* ]] && continue
    [ $# -eq 0 ] || [[ $only == *" $name "* ]] || continue
    notes=$(mktemp)
    started=$SECONDS
    blocked=
    if [ "$needs" != - ]; then
      for dependency in ${needs//,/ }; do
        case ${result_of[$dependency]:-passed} in
          passed) ;;
          *) blocked+=" $dependency (${result_of[$dependency]})" ;;
        esac
      done
    fi
    if [ -n "$blocked" ]; then
      echo "needs$blocked; to run it: ./dev test ${needs//,/ } $name" >"$notes"
      status=$STAGE_NOT_RUN
    else
      say "stage: $name"
      set +e
      # shellcheck disable=SC2086 # the command's words
      (
        set -e
        export FENIKO_STAGE_NOTES=$notes
        $command
      )
      status=$?
      set -e
    fi
    case $status in
      0) result_of[$name]=passed ;;
      "$STAGE_NOT_RUN") result_of[$name]="not run" ;;
      *) result_of[$name]=failed ;;
    esac
    if [ "$status" -ne 0 ] && { [ "$status" -ne "$STAGE_NOT_RUN" ] || [ "${FENIKO_REQUIRE_EVERY_STAGE:-0}" = 1 ]; }; then
      failed=1
    fi
    names+=("$name")
    results+=("${result_of[$name]}")
    times+=("$(minutes $((SECONDS - started)))")
    remarks+=("$(paste -sd '|' "$notes" | sed 's/|/; /g')")
    rm -f "$notes"
  done 3<<<"$table"

  say "stages"
  printf '  %-12s %-8s %7s  %s\n' stage result time notes
  local i
  for i in "${!names[@]}"; do
    printf '  %-12s %-8s %7s  %s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}" "${remarks[$i]}"
  done
  printf '  %-12s %-8s %7s\n' total "" "$(minutes $((SECONDS - run_started)))"
  if [ "${FENIKO_REQUIRE_EVERY_STAGE:-0}" = 1 ] && [[ " ${results[*]} " == *" not run "* ]]; then
    echo "FENIKO_REQUIRE_EVERY_STAGE=1: every stage must run" >&2
  fi
  return "$failed"
}

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# ---- LibreOffice, headless ----

# What the Calc extension's stage, build and benchmark need from Debian:
# the office without its window, its Python bridge and Python components,
# its Chinese user interface (where the functions have Chinese names), and
# the SDK's unoidl-write.
CALC_PACKAGES=(libreoffice-calc-nogui python3-uno libreoffice-script-provider-python
  libreoffice-l10n-zh-cn libreoffice-dev zip unzip file)

# start_office PROFILE PIPE: a headless LibreOffice with the fresh user
# profile PROFILE (a folder) and its own pipe, in a process group of its own
# (the launcher starts the office as its child), ended by stop_office when
# this script exits, however it exits. Its output goes to PROFILE.log.
start_office() {
  local profile=$1 pipe=$2
  setsid soffice --headless --invisible --norestore --nologo --nodefault --nolockcheck \
    "-env:UserInstallation=file://$profile" \
    "--accept=pipe,name=$pipe;urp;StarOffice.ComponentContext" >>"$profile.log" 2>&1 &
  FENIKO_OFFICE_PID=$!
  on_exit stop_office
  # Ended by a signal, the script still runs its exit commands.
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# Ends the office of start_office: it has 5 seconds to end by itself (after
# a terminate over its pipe), then its process group is ended by its id.
stop_office() {
  local pid=${FENIKO_OFFICE_PID:-} i
  [ -n "$pid" ] || return 0
  FENIKO_OFFICE_PID=
  for i in $(seq 10); do
    kill -0 -- "-$pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 -- "-$pid" 2>/dev/null; then
    kill -TERM -- "-$pid" 2>/dev/null || true
    sleep 2
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}
