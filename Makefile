# Front door: `make run` plays, `make test` runs every test. Both install what is
# missing first (scripts/setup.sh), so they work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DHS_WERROR=ON
endif

.PHONY: all setup configure build run test check tsan bench fuzz format clean web web-test

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/headscratch $(ARGS)

# The browser build joins the tests where its compiler and browser are
# installed (.ci/run installs them).
HAVE_WEB := $(shell command -v emcc >/dev/null && command -v chromium >/dev/null && echo yes)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
ifeq ($(HAVE_WEB),yes)
	$(MAKE) --no-print-directory web-test
endif

# WebAssembly build in build-web/ (index.html, .js, .wasm, .data), from the
# libraries scripts/web-setup.sh builds once per machine from Debian's sources.
WEB_BUILD ?= build-web
web: setup
	@prefix=$$(bash scripts/web-setup.sh | tail -1) && test -f "$$prefix/.complete" && \
	if ! grep -qx "HS_WEB_PREFIX:PATH=$$prefix" $(WEB_BUILD)/CMakeCache.txt 2>/dev/null; then \
	  mkdir -p $(WEB_BUILD) && NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DHS_WEB_PREFIX="$$prefix" $(CMAKE_FLAGS) >$(WEB_BUILD)/configure.log 2>&1 || \
	    { cat $(WEB_BUILD)/configure.log; exit 1; }; \
	fi
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves build-web on 127.0.0.1 and plays it in headless Chromium: the first
# level's picture against the desktop build's, then every level by autoplay.
# It needs the desktop executable only (for its pictures), not the tests.
web-test: web configure
	cmake --build $(BUILD) -j $(JOBS) --target headscratch
	/usr/bin/python3 scripts/web-test.py $(WEB_BUILD) $(BUILD)

# AddressSanitizer + UBSan build of the tests. The sanitizer builds leave out
# the test under load (label load): ten rounds at their speed take too long.
check: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHS_SANITIZE=ON -DHS_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) -LE load

# ThreadSanitizer build of the tests; reports from the system's software GL
# driver are suppressed (tests/tsan.supp), nothing of ours is.
tsan: setup
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHS_TSAN=ON -DHS_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" ctest --output-on-failure -j $(JOBS) -LE load

bench: setup
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DHS_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# libFuzzer targets; FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHS_FUZZ=ON -DHS_TESTS=OFF -DHS_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/tests/fuzz/fuzz_*; do n=$$(basename $$f); echo "== $$n"; \
	  mkdir -p build-fuzz/corpus/$$n; \
	  $$f -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/$$n tests/fuzz/$${n#fuzz_} || exit 1; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-tsan build-release build-fuzz build-web
