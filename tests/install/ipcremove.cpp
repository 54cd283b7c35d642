// ipcremove KEYFILE: removes the style's shared image segment and its lock
// keyed by KEYFILE, as the toolkit's programs make them when run in the
// folder that holds it.
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ipcremove KEYFILE\n");
        return 2;
    }
    const key_t key = ftok(argv[1], 'm');
    if (key == -1) {
        std::perror(argv[1]);
        return 1;
    }
    const int segment = shmget(key, 0, 0);
    if (segment >= 0)
        shmctl(segment, IPC_RMID, nullptr);
    const int lock = semget(key, 0, 0);
    if (lock >= 0)
        semctl(lock, 0, IPC_RMID);
    return 0;
}
