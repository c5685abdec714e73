#!/usr/bin/env bash
# varnodel-calc under a limit of address space (ulimit -v) from too small to start up to
# enough: every run ends with its own status or with 5 and the one line "varnodel-calc: out of
# memory" (in Japanese under a Japanese locale) on standard error, never an abort (134) or
# another signal. A limit too small for the dynamic loader (127, nothing of the program ran)
# is passed over.
# Usage: out_of_memory_test.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
long=$(head -c 200000 /dev/zero | tr '\0' 9)
printf '1\t319\t319\n1\t319\t\t50\n1\t319\t%s\t\t1\t300\t10\n1\t319\t1,5\n' "$long" > "$work/requests"
printf '1\t319\t319\n' | iconv -f UTF-8 -t UTF-16 > "$work/utf16"

failures=0
runs=0
ended=0
check() {  # LOCALE EXPECTED_STATUS INPUT ARGS...
  local locale=$1 expected=$2 input=$3
  shift 3
  local limit status err
  for limit in $(seq 3000 40 16000); do
    # The locale is set before the limit: the shell loads it too, and must not run short itself.
    ( export LC_ALL=$locale LANGUAGE=; ulimit -v "$limit"; exec "$program" "$@" ) \
      < "$input" > /dev/null 2> "$work/err"
    status=$?
    [ "$status" -eq 127 ] && continue
    runs=$((runs + 1))
    err=$(cat "$work/err")
    if [ "$status" -eq 5 ]; then
      ended=$((ended + 1))
      case "$err" in
        "varnodel-calc: out of memory" | "varnodel-calc: メモリーが足りません") ;;
        *) echo "FAIL: $* (limit $limit KiB): status 5 with: $err"; failures=$((failures + 1)) ;;
      esac
    elif [ "$status" -ne "$expected" ]; then
      echo "FAIL: $* (limit $limit KiB): status $status, not $expected or 5: $err"
      failures=$((failures + 1))
    fi
  done
}

check C.UTF-8 0 /dev/null 1 319 --draws 319
check C.UTF-8 0 /dev/null 1 319 --table --pity 300 --cost 10
check ja_JP.UTF-8 0 /dev/null 1 319 --table --format=tsv
check C.UTF-8 0 /dev/null 1 319 --plot "$work/curve.svg" --draws 1
check ja_JP.UTF-8 0 /dev/null --help
check C.UTF-8 0 "$work/requests" --batch
check ja_JP.UTF-8 3 "$work/requests" --batch --strict
check C.UTF-8 0 "$work/utf16" --batch
check ja_JP.UTF-8 4 /dev/null 1 319 --plot /nonexistent/folder/curve.svg

if [ "$ended" -eq 0 ]; then
  echo "FAIL: no run ran out of memory: the limits tried are too large for this build"
  exit 1
fi
echo "$runs runs, $ended of them out of memory, $failures failures"
[ "$failures" -eq 0 ]
