#!/usr/bin/env bash
# Runs `holmtrace --autoplay` and checks what it prints.
#   autoplay_cli.sh same-line|bad-stage|stage-names <holmtrace>
set -u
mode=$1 exe=$2

fail() { echo "FAIL: $*"; exit 1; }

# The result line of one run in a fresh data folder, without the wall time.
play() {
  local data line
  data=$(mktemp -d)
  line=$("$exe" --headless --autoplay "$1" --seed "$2" --data-dir "$data" 2>/dev/null)
  rm -rf "$data"
  echo "$line" | sed 's/,"wall_ms":[0-9]*}$/}/'
}

case $mode in
  same-line)
    # The busiest stage: traffic on four paths, lights, a limit and road blocks.
    first=$(play 10 5)
    second=$(play 10 5)
    echo "$first"
    [[ $first == '{"stage":"10","won":true,"stars":3,'* ]] || fail "stage 10 was not won with 3 stars: $first"
    [ "$first" = "$second" ] || fail "the same seed gave another line: $second"
    ;;
  bad-stage)
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    for stage in 0 -1 M00 M31 M7 challenge2 7x ""; do
      out=$("$exe" --headless --autoplay "$stage" --data-dir "$data" 2>&1)
      code=$?
      [ "$code" -eq 2 ] || fail "--autoplay \"$stage\" gave exit code $code: $out"
      grep -q "holmtrace: " <<<"$out" || fail "--autoplay \"$stage\" gave no message"
      if grep -q '^{"stage"' <<<"$out"; then fail "--autoplay \"$stage\" played"; fi
      out=$("$exe" --headless --stage "$stage" --frames 60 --data-dir "$data" 2>&1)
      code=$?
      [ "$code" -eq 2 ] || fail "--stage \"$stage\" gave exit code $code: $out"
      if grep -q "Scene/Game loaded" <<<"$out"; then fail "--stage \"$stage\" started a stage"; fi
    done
    # A well-formed name of a stage that is not there ends with a lost line, not a hang.
    line=$("$exe" --headless --autoplay 999999 --frames 600 --data-dir "$data" 2>/dev/null)
    [[ $line == '{"stage":"999999","won":false,"stars":0,'* ]] || fail "a missing stage gave: $line"
    ;;
  stage-names)
    # The challenge and the race stages start by name as the numbered stages do.
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    for stage in 7 challenge M01 M30; do
      out=$("$exe" --headless --stage "$stage" --frames 120 --data-dir "$data" 2>&1)
      code=$?
      [ "$code" -eq 0 ] || fail "--stage $stage gave exit code $code: $out"
      grep -q "Scene/Game loaded" <<<"$out" || fail "--stage $stage did not start a stage: $out"
      if grep -q "There is no stage" <<<"$out"; then fail "--stage $stage found no stage: $out"; fi
    done
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "PASS"
