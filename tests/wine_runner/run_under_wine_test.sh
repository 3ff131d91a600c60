#!/bin/sh
# The Wine runner of cross-built tests, with a stand-in Wine on PATH:
#   - a loader that dies of SIGSEGV once (as Wine's 32-bit loader now and
#     then does while a finished program is torn down) is run once more, and
#     the second run's result stands;
#   - a loader that dies of SIGSEGV every time fails the run with 139;
#   - the exit code of a Windows fault (5) or of the program passes unchanged,
#     and the program is not run again.
#   run_under_wine_test.sh RUNNER SCRATCH
set -u
runner=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"

# The stand-in loader: "wineboot" makes the prefix, "rundll32.exe" succeeds; a program named
# "exit-N" exits with N, "segv-once" dies of SIGSEGV on its first run and
# exits 0 on the next, "segv-always" always dies of SIGSEGV. Each run of a
# program is counted in $scratch/runs.
cat >"$scratch/bin/wine" <<'LOADER'
#!/bin/sh
case $1 in
wineboot) mkdir -p "$WINEPREFIX"; exit 0 ;;
rundll32.exe) exit 0 ;;
esac
echo "$1" >>"$RUNS"
case $1 in
exit-*) exit "${1#exit-}" ;;
segv-once) [ -e "$RUNS.segv" ] && exit 0; touch "$RUNS.segv"; kill -SEGV $$ ;;
segv-always) kill -SEGV $$ ;;
esac
exit 99
LOADER
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/wineserver"
chmod +x "$scratch/bin/wine" "$scratch/bin/wineserver"

failures=0
check() { # PROGRAM EXPECTED-STATUS EXPECTED-RUNS NOTICE(yes|no)
    export RUNS="$scratch/runs-$1"
    PATH="$scratch/bin:$PATH" "$runner" win32 "$scratch/prefix" "$1" >/dev/null 2>"$scratch/err-$1"
    status=$?
    runs=$(wc -l <"$RUNS")
    notice=no
    grep -q "died of SIGSEGV" "$scratch/err-$1" && notice=yes
    if [ "$status" != "$2" ] || [ "$runs" != "$3" ] || [ "$notice" != "$4" ]; then
        echo "FAIL $1: status $status runs $runs notice $notice;" \
             "expected status $2 runs $3 notice $4" >&2
        cat "$scratch/err-$1" >&2
        failures=$((failures + 1))
    fi
}
check segv-once 0 2 yes
check segv-always 139 2 yes
check exit-0 0 1 no
check exit-5 5 1 no
check exit-3 3 1 no
exit $failures
