// Placeholder until the queues land.
