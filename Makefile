# Thin wrapper over CMake: `make play` starts the game, `make test` runs the whole suite.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# The benchmarks build in Release, in a folder of their own, so the test build is untouched.
BENCH_DIR ?= build-release
BENCH_TARGETS := $(basename $(notdir $(wildcard bench/*.cpp)))
JOBS := $(shell nproc 2>/dev/null || echo 4)

.PHONY: play test bench build configure deps clean fuzz fuzz-run gallery

# Builds only the game executable, not the tests and benchmarks.
play: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target videopoker
	$(BUILD_DIR)/videopoker

test: build
	ctest --test-dir $(BUILD_DIR) -j$(JOBS) --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j$(JOBS) --target $(BENCH_TARGETS)
	@set -e; found=0; \
	for bench in $(BENCH_DIR)/*_bench; do \
	  [ -x "$$bench" ] || continue; found=1; \
	  echo "== $$bench"; "$$bench"; \
	done; \
	[ $$found -eq 1 ] || echo "no benchmark programs were built"

# Every screen at ordinary and extreme values and two stage sizes, as PNG files in build/gallery.
gallery: build
	scripts/gallery $(BUILD_DIR)/gallery

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	scripts/install-deps

# libFuzzer targets (fuzz/), built with clang in their own folder; `make fuzz-run` runs each on
# its own core for FUZZ_TIME seconds, from the seed corpus in fuzz/corpus/, keeping what it
# learns and any crash in $(FUZZ_DIR).
FUZZ_DIR ?= build-fuzz
FUZZ_TIME ?= 600
FUZZ_TARGETS := fuzz_store fuzz_settings fuzz_script_line

FUZZ_CXX ?= clang++

fuzz: deps
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DVP_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(FUZZ_TARGETS)

fuzz-run: fuzz
	@set -e; for target in $(FUZZ_TARGETS); do \
	  name=$${target#fuzz_}; mkdir -p $(FUZZ_DIR)/corpus/$$name $(FUZZ_DIR)/crashes/$$name; \
	  (cd $(FUZZ_DIR) && nice ./$$target -max_total_time=$(FUZZ_TIME) -dict=$(CURDIR)/fuzz/$$name.dict \
	    -artifact_prefix=crashes/$$name/ corpus/$$name $(CURDIR)/fuzz/corpus/$$name >$$target.log 2>&1; \
	    echo "$$target: exit $$? ($$(grep -a -o 'Done [0-9]* runs' $$target.log || echo 'see $(FUZZ_DIR)/'$$target.log))") & \
	done; wait

clean:
	rm -rf $(BUILD_DIR) build-asan $(BENCH_DIR) $(FUZZ_DIR)
