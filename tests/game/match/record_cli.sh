#!/usr/bin/env bash
# The recording options of `holmtrace` refused where they cannot work, before anything is played.
#   record_cli.sh <holmtrace>
set -u
exe=$1

fail() { echo "FAIL: $*"; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
check() {
  local expected=$1 out code
  shift
  out=$("$exe" --headless --data-dir "$data" "$@" 2>&1)
  code=$?
  [ "$code" -eq 2 ] || fail "$* gave exit code $code: $out"
  grep -qF "holmtrace: $expected" <<<"$out" || fail "$* said: $out"
}
check '--skill needs careful, average or fast, got "slow"' --autoplay M07 --skill slow
check '--record needs a match stage, M01-M30' --autoplay 7 --record
check '--skill and --record go with --autoplay' --record
check '--skill and --record go with --autoplay' --skill fast
[ -z "$(ls -A "$data")" ] || fail "a refused command line wrote to the data folder"
echo "PASS"
