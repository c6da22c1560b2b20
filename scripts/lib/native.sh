# The autorun.inf field reader is plain C++, so it is also built for this machine (not for
# Windows): a check of known files with g++, and a libFuzzer target with clang. Both are built
# into build/native/. Sourced after common.sh.

NATIVE="$BUILD/native"
FUZZ_SEEDS="$ROOT/tests/native/corpus"

build_native() {
  log "building the field reader natively in $NATIVE"
  mkdir -p "$NATIVE"
  local reader="$ROOT/src/scan/AutorunReader.cpp" native="$ROOT/tests/native"
  g++ -std=c++17 -O1 -g -Wall -Wextra -Werror -fsanitize=address,undefined -fno-sanitize-recover=all \
      -I"$ROOT/src" "$reader" "$native/AutorunReaderNative.cpp" -o "$NATIVE/autorun-reader-check"
  # Only the reader carries the fuzzer's coverage hooks: in the harness they would slow every
  # byte of the one-byte source and lead the fuzzer nowhere.
  local flags=(-std=c++17 -O1 -g -Wall -Wextra -Werror -fno-sanitize-recover=all -I"$ROOT/src")
  clang++ "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$reader" -o "$NATIVE/AutorunReader.o"
  clang++ "${flags[@]}" -fsanitize=address,undefined -c "$native/AutorunReaderFuzz.cpp" -o "$NATIVE/AutorunReaderFuzz.o"
  clang++ -fsanitize=fuzzer,address,undefined "$NATIVE/AutorunReader.o" "$NATIVE/AutorunReaderFuzz.o" \
      -o "$NATIVE/autorun-reader-fuzz"
}

run_native_check() {
  log "running the field reader's native check"
  timeout 60 "$NATIVE/autorun-reader-check"  # a reader that never ends fails too
}

# A short fuzzing run: every seed once as it is (the long ones reach the 32,767-unit cap),
# then a fixed number of inputs of up to 8 KiB (two reader buffers) grown from them, 15-25 s.
# New inputs go to a folder of build/native/ emptied first; the seeds in the checkout stay as
# they are. A failing input is left in build/native/.
run_fuzz_smoke() {
  local runs=${1:-30000} corpus="$NATIVE/smoke-corpus" output="$NATIVE/fuzz-smoke.log"
  log "fuzzing the field reader: the seeds, then $runs inputs"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if ! { "$NATIVE/autorun-reader-fuzz" -artifact_prefix="$NATIVE/" "$FUZZ_SEEDS"/* &&
         "$NATIVE/autorun-reader-fuzz" -runs="$runs" -max_len=8192 -timeout=10 \
           -artifact_prefix="$NATIVE/" "$corpus" "$FUZZ_SEEDS"; } >"$output" 2>&1; then
    tail -n 60 "$output" >&2
    log "the fuzzer failed (whole output: $output)"
    return 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$output" >&2
}
