#!/usr/bin/env bash
# Runs the holmtrace executable and checks its exit code and what it says.
#   holmtrace_cli.sh headless|bad-option <holmtrace> <scratch folder>
set -u
mode=$1 exe=$2 scratch=$3
rm -rf "$scratch"

fail() { echo "FAIL: $*"; exit 1; }

case $mode in
  headless)
    out=$("$exe" --headless --frames 120 --data-dir "$scratch/data" --seed 7 2>&1)
    code=$?
    echo "$out"
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q "Headless run finished: 120 frames, 2.00 s of game time, 100 fixed steps" <<<"$out" || fail "no summary line"
    [ "$(grep -c "Demo: " <<<"$out")" -eq 2 ] || fail "expected one demo report per game second"
    grep -q "Random seed 7" <<<"$out" || fail "seed not used"
    [ -d "$scratch/data" ] || fail "data directory not created"
    ;;
  bad-option)
    for args in "--frames abc" "--frames 0" "--width -5" "--seed" "--bogus" "--data-dir --headless" "extra"; do
      # shellcheck disable=SC2086
      out=$("$exe" $args 2>&1)
      code=$?
      [ "$code" -eq 2 ] || fail "\"$args\" gave exit code $code: $out"
      grep -q "holmtrace: " <<<"$out" || fail "\"$args\" gave no message"
    done
    out=$("$exe" --headless --assets "$scratch/missing" --data-dir "$scratch/data" 2>&1)
    code=$?
    [ "$code" -eq 2 ] || fail "a missing --assets folder gave exit code $code"
    grep -q "is not a folder" <<<"$out" || fail "no message for a missing --assets folder"
    "$exe" --help | grep -q -- "--frames N" || fail "--help does not list the options"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "PASS"
