# The two commands of the README: `make run` and `make test`.
# Both install the Debian packages the project needs on first use.
# PRESET picks a configuration of CMakePresets.json (release, debug, sanitize);
# GENERATOR, when given, replaces the preset's Ninja ("Unix Makefiles" works).
PRESET ?= release
BUILD := build/$(PRESET)
GENERATOR ?=
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake --preset $(PRESET) $(if $(GENERATOR),-G "$(GENERATOR)") $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/ui/voskel

test: build
	ctest --preset $(PRESET)

bench: build
	scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD)
