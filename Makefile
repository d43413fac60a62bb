# The commands of the README: `make run`, `make test` and `make package`.
# They install the Debian packages the project needs on first use.
# PRESET picks a configuration of CMakePresets.json (release, debug, sanitize);
# GENERATOR, when given, replaces the preset's Ninja ("Unix Makefiles" works).
PRESET ?= release
BUILD := build/$(PRESET)
GENERATOR ?=
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench package windows test-windows bench-windows windows-package clean

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake --preset $(PRESET) $(if $(GENERATOR),-G "$(GENERATOR)") $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/platform/qt/voskel

test: build
	ctest --preset $(PRESET)

# Both builds' measures are printed even when one misses a goal; a miss in
# either fails the command.
bench: build
	@status=0; \
	scripts/run-benchmarks.sh $(BUILD) || status=1; \
	$(MAKE) --no-print-directory bench-windows || status=1; \
	exit $$status

# The Debian package of a release build with Debian's hardening flags,
# written to build/package/voskel_VERSION_ARCH.deb.
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake --preset package $(if $(GENERATOR),-G "$(GENERATOR)") $(CMAKE_FLAGS) \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build --preset package
	rm -f build/package/voskel_*.deb
	cpack --preset package

# The Windows build, cross-compiled into build/windows: the program
# build/windows/voskel.exe (static: it imports only Windows' own DLLs) and
# its tests.
windows:
	@scripts/install-deps.sh $$(scripts/windows-packages.sh)
	cmake --preset windows $(CMAKE_FLAGS)
	cmake --build --preset windows

# The Windows build's tests, under Wine on a private X server.
test-windows:
	scripts/test-windows.sh

# The Windows build's list against a bare Win32 window, under Wine on a
# private X server: one line a measure, as make bench prints them.
bench-windows:
	scripts/run-windows-benchmarks.sh

# The Windows installer and portable archive of build/windows/voskel.exe
# (make windows builds it; WINDOWS_EXE= packages another one instead):
# build/windows/voskel-VERSION-x64.msi and voskel-VERSION-x64.zip.
WINDOWS_EXE ?=
windows-package: $(if $(WINDOWS_EXE),,windows)
	@scripts/install-deps.sh wixl msitools
	rm -f build/windows/voskel-*-x64.msi build/windows/voskel-*-x64.zip
	cmake -D EXE=$(or $(WINDOWS_EXE),build/windows/voskel.exe) -D OUT=build/windows \
	  -P packaging/windows/MakePackage.cmake

clean:
	rm -rf $(BUILD)
