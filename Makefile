# Thin wrapper over CMake: `make play` starts the game, `make test` runs the whole suite.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS := $(shell nproc 2>/dev/null || echo 4)

.PHONY: play test bench build configure deps clean

play: build
	$(BUILD_DIR)/videopoker

test: build
	ctest --test-dir $(BUILD_DIR) -j$(JOBS) --output-on-failure

bench: build
	@set -e; found=0; \
	for bench in $(BUILD_DIR)/*_bench; do \
	  [ -x "$$bench" ] || continue; found=1; \
	  echo "== $$bench"; "$$bench"; \
	done; \
	[ $$found -eq 1 ] || echo "no benchmark programs were built"

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	scripts/install-deps

clean:
	rm -rf $(BUILD_DIR) build-asan
