# The README's two commands. Each does its own set-up on a fresh machine.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test setup build bench fuzz asan clean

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

asan: setup
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan --output-on-failure -j $(JOBS) -L engine

bench: build
	bash scripts/bench $(BUILD_DIR)

clean:
	rm -rf build
