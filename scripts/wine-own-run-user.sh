# Sourced first by the scripts that run Wine (bash), before they change
# folder or read their arguments: runs the script again with a /run/user of
# its own, where that can be done (as root, with mount namespaces).
#
# Debian's Wine keeps the wineserver's socket in /run/user/UID/wine while
# that folder exists, and under /tmp otherwise, and every Wine program looks
# again as it starts. A login or logout of the same user during a run
# (which creates or removes /run/user/UID) sends the next Wine program to a
# second wineserver, holding the registry as last saved to disk: what the
# programs before it wrote is not there. With an empty /run/user of its own
# the run always uses /tmp.
if [ -z "${VOSKEL_OWN_RUN_USER:-}" ] && [ "$(id -u)" -eq 0 ] && [ -d /run/user ] &&
  command -v mount >/dev/null && unshare --mount --propagation private true 2>/dev/null; then
  VOSKEL_OWN_RUN_USER=1 exec unshare --mount --propagation private \
    sh -c 'mount -t tmpfs -o mode=755 tmpfs /run/user || echo "(/run/user stays shared)" >&2; exec "$0" "$@"' \
    "$0" "$@"
fi
