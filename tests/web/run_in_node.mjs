// Runs a test program built for the browser under node, for the tests that need no window:
//   node run_in_node.mjs PROGRAM.js [ARGUMENT...]
// The toolkit's build makes each program a module that exports a function starting it; its main
// runs at once with the arguments given, and its status becomes this process's.
import { createRequire } from 'node:module';
import path from 'node:path';

const [program, ...args] = process.argv.slice(2);
const start = createRequire(import.meta.url)(path.resolve(program));
const entry = typeof start === 'function' ? start : Object.values(start)[0];
await entry({
    arguments: args,
    print: (text) => process.stdout.write(`${text}\n`),
    printErr: (text) => process.stderr.write(`${text}\n`),
}).catch((error) => {
    // A program that returned from main ends the module's start with its status.
    if (error?.name !== 'ExitStatus') {
        console.error(error);
        process.exitCode = 1;
    }
});
