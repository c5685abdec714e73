# The two everyday commands: `make run` opens the calculator, `make test` builds and runs every test.
# For Windows: `make windows` builds the zip of the Windows programs, `make test-windows` runs
# the tests of the Windows build under Wine.
BUILD ?= build
WIN_BUILD ?= build-win
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all bootstrap configure build test run bench fuzz windows test-windows clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

run: build
	$(BUILD)/app/varnodel

bench: build
	scripts/run-benchmarks $(BUILD)

# The Windows build compares its answers with the native build's, so it knows where that is.
windows: bootstrap
	@test -f $(WIN_BUILD)/CMakeCache.txt || cmake -S . -B $(WIN_BUILD) \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVARNODEL_NATIVE_BUILD_DIR=$(abspath $(BUILD))
	cmake --build $(WIN_BUILD) -j$(JOBS)

test-windows: build windows
	ctest --test-dir $(WIN_BUILD) --output-on-failure -j$(JOBS)

fuzz: bootstrap
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || cmake -S . -B $(FUZZ_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVARNODEL_FUZZ=ON \
	  -DVARNODEL_BUILD_GUI=OFF -DVARNODEL_BUILD_TESTS=OFF -DVARNODEL_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target resolve_fuzz
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(WIN_BUILD)
