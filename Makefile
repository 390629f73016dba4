# The README's two commands. Each does its own set-up on a fresh machine.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test soak setup build bench fuzz asan clean validate

setup:
	bash scripts/setup

build: setup
	cmake --preset $(PRESET)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the game in a window, or the headless demo when there is no display.
run: build
	bash scripts/run $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The autopilot plays every stage on all cores; fails unless each is won with three stars.
validate: build
	tools/validate-stages --build $(BUILD_DIR) --jobs $(JOBS)

# The long runs (a thousand killed games and more), left out of `make test`.
soak: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -C soak -L soak

# Every suite under AddressSanitizer and UndefinedBehaviorSanitizer. Leaks are reported, except the
# system libraries' own listed in the suppressions file.
asan: setup
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	  ctest --test-dir build/asan --output-on-failure -j $(JOBS)

bench: build
	bash scripts/bench $(BUILD_DIR)

clean:
	rm -rf build
