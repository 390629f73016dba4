#!/usr/bin/env bash
# Runs the holmtrace executable and checks its exit code and what it says.
#   holmtrace_cli.sh headless|bad-option|screenshot <holmtrace> <scratch folder>
set -u
mode=$1 exe=$2 scratch=$3
rm -rf "$scratch"

fail() { echo "FAIL: $*"; exit 1; }

case $mode in
  headless)
    # A fresh data directory and an English locale: no terms or consent screen stands in the way.
    out=$(LC_ALL=en_US.UTF-8 "$exe" --headless --frames 240 --data-dir "$scratch/data" --seed 7 2>&1)
    code=$?
    echo "$out"
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q "Headless run finished: 240 frames, 3.97 s of game time, 198 fixed steps" <<<"$out" || fail "no summary line"
    # The 3 s logo and its 0.5 s fade end at frame 210; the lobby is active two frames later.
    [ "$(grep -c "SceneLoader : .* loaded" <<<"$out")" -eq 1 ] || fail "expected exactly one scene change"
    grep -q "SceneLoader : Scene/Main loaded at frame 212$" <<<"$out" || fail "the intro did not move on to the lobby"
    grep -q "ScreenInit : " <<<"$out" || fail "the start-up sequence did not run"
    if grep -q "could not be loaded\|could not be built" <<<"$out"; then fail "a scene failed to load"; fi
    grep -q "Random seed 7" <<<"$out" || fail "seed not used"
    [ -f "$scratch/data/Json/uuid" ] || fail "no device identifier written"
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
  screenshot)
    # Real GLES offscreen; a machine without any GL driver says so and the test is skipped.
    out=$(LC_ALL=en_US.UTF-8 "$exe" --screenshot "$scratch/shot.png" --frames 30 --data-dir "$scratch/data" 2>&1)
    code=$?
    echo "$out"
    if [ "$code" -ne 0 ] && grep -q "no offscreen GLES 3 context" <<<"$out"; then echo "SKIP: no GLES here"; exit 77; fi
    [ "$code" -eq 0 ] || fail "exit code $code"
    [ "$(head -c 4 "$scratch/shot.png" | tail -c 3)" = "PNG" ] || fail "no PNG written"
    grep -q "Screenshot 1280x720 written" <<<"$out" || fail "not a 1280x720 frame"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "PASS"
